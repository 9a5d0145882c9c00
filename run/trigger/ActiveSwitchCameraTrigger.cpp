/*
 * Takes the CameraControl from the container in InitDP and hands it the target camera in Start;
 * without one, nothing happens.
 */
#include "run/trigger/ActiveSwitchCameraTrigger.h"

#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"

namespace hw {

void ActiveSwitchCameraTrigger::InitDP(Container& container) {
  if (auto cameraCtl = container.TryResolve<CameraControl>()) cameraCtl_ = cameraCtl;
}

void ActiveSwitchCameraTrigger::Start() {
  if (CameraControl* cameraCtl = cameraCtl_.Get()) cameraCtl->ChangeCamera(targetCamera.Get());
}

}  // namespace hw
