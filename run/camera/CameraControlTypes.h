#pragma once

namespace hw {

// Registers the view switch, camera objects, shakes and borders for scene documents.
void RegisterCameraControlTypes();

}  // namespace hw
