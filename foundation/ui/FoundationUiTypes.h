#pragma once

namespace hw {

// Registers the shared UI relays, the screen base and its actions, and the start button for
// scene and template documents.
void RegisterFoundationUiTypes();

}  // namespace hw
