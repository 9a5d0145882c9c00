#pragma once

namespace hw {

// Registers the UI components and their fields for scene and template documents.
void RegisterUiTypes();

}  // namespace hw
