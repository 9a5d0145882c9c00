#pragma once

namespace hw {

// Registers the drawing components for scene and template documents.
void RegisterRenderTypes();

}  // namespace hw
