#pragma once
// Joins a level scene to the run's owners in "SystemScene" where a plain injection cannot:
// the level's output camera becomes the camera control's brain, the follow camera goes live
// when nothing else is, and the player input reads the level's control panel. (The level's
// cameras register themselves when injected.)

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class CameraBrain;
class CameraControl;
class CameraEntity;
class PlayerControlUI;
class PlayerInput;

class LevelSceneLink : public Component {
 public:
  // Editor values.
  Handle<CameraBrain> brain;
  Handle<CameraEntity> defaultCam;
  Handle<PlayerInput> playerInput;
  Handle<PlayerControlUI> controlUI;

  void InitDP(Container& container) override;
  // For levels wired by hand (and tests).
  void Link(CameraControl* cameraControl);

 protected:
  void Start() override;

 private:
  Handle<CameraControl> cameraControl_;
};

}  // namespace hw
