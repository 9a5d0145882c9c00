#pragma once
// Switches the view to its camera when it first starts (an object activated by a flip
// trigger or a tutorial step carries it).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class CameraControl;
class CameraEntity;

class ActiveSwitchCameraTrigger : public Component {
 public:
  // Editor value: a registered camera object.
  Handle<CameraEntity> targetCamera;

  void InitDP(Container& container) override;
  void SetCameraControl(Handle<CameraControl> cameraCtl) { cameraCtl_ = std::move(cameraCtl); }

 protected:
  void Start() override;

 private:
  Handle<CameraControl> cameraCtl_;
};

}  // namespace hw
