#pragma once

namespace hw {

// Registers the virtual cameras, the brain and the timeline player for scene and template documents.
void RegisterCameraTypes();

}  // namespace hw
