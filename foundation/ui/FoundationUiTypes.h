#pragma once

namespace hw {

// Registers the shared UI relays for scene and template documents.
void RegisterFoundationUiTypes();

}  // namespace hw
