/*
 * Both helpers turn missing objects into neutral values, so a director can work out a blend
 * without first checking whether its cameras or controller exist.
 */
#include "run/director/DirectorUtil.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"

namespace hw {

std::string DirectorUtil::VirtualCameraName(const CameraEntity* camera) {
  if (!camera) return {};
  VirtualCamera* vc = camera->virtualCamera.Get();
  return vc ? vc->gameObject().name() : std::string{};
}

float DirectorUtil::DefaultBlend(const CameraControl* cameraCtl) {
  // An empty from-name asks for the default blend.
  return cameraCtl ? cameraCtl->GetBlendDuraction({}, {}) : 0;
}

}  // namespace hw
