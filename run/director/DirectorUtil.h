#pragma once
// Small pieces the cut-scene directors share.
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace hw {

class CameraControl;
class CameraEntity;

class DirectorUtil {
 public:
  // The object name of the camera's virtual camera; empty for none.
  static std::string VirtualCameraName(const CameraEntity* camera);
  // The camera brain's default blend; 0 without a controller.
  static float DefaultBlend(const CameraControl* cameraCtl);
};

}  // namespace hw
