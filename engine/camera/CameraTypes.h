#pragma once

namespace hw {

// Registers the virtual cameras and the brain for scene and template documents.
void RegisterCameraTypes();

}  // namespace hw
