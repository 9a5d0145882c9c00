#pragma once

namespace hw {

// Registers the in-run HUD panels for scene and template documents.
void RegisterHudTypes();

}  // namespace hw
