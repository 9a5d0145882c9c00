#pragma once
// Tutorial handlers that switch the view.
#include <memory>

#include "engine/core/Handle.h"
#include "foundation/timer/ITimer.h"
#include "tutorial/commands/flow/TypedCommandDispose.h"

namespace hw {

class CameraControl;
class ChildGameControl;
class TutorialEnv;

// The child-follow camera; once it is live, rooms behind the view are kept (the child may
// walk back).
class SwitchCameraToChildFollowCameraCommandDispose
    : public TypedCommandDispose<CommonCommand, CommandType::SwitchCameraToChildFollowCamera> {
 public:
  SwitchCameraToChildFollowCameraCommandDispose(Handle<CameraControl> cameraCtl, Handle<TutorialEnv> env);

 protected:
  void Run(const CommonCommand& command) override;

 private:
  Handle<CameraControl> cameraCtl_;
  Handle<TutorialEnv> env_;
};

// The child follows the father again and the father-follow camera goes live.
class SwitchCameraToFatherFollowCameraCommandDispose
    : public TypedCommandDispose<CommonCommand, CommandType::SwitchCameraToFatherFollowCamera> {
 public:
  SwitchCameraToFatherFollowCameraCommandDispose(Handle<ChildGameControl> child, Handle<CameraControl> cameraCtl);

 protected:
  void Run(const CommonCommand& command) override;

 private:
  Handle<ChildGameControl> child_;
  Handle<CameraControl> cameraCtl_;
};

// Any registered camera; completes when its blend has run on game time. A camera the
// controller does not know leaves the command waiting.
class SwitchCameraCommandDispose : public TypedCommandDispose<SwitchCameraCommand> {
 public:
  explicit SwitchCameraCommandDispose(Handle<CameraControl> cameraCtl);
  ~SwitchCameraCommandDispose() override;

 protected:
  void Run(const SwitchCameraCommand& command) override;

 private:
  Handle<CameraControl> cameraCtl_;
  std::shared_ptr<ITimer> timer_;
};

}  // namespace hw
