/*
 * Three handlers pass a camera type to CameraControl, reached through a handle that may be empty.
 * The two follow handlers finish within Run and also adjust the rooms or the child, while the
 * third stays incomplete until a timer as long as the blend fires.
 */
#include "tutorial/commands/flow/CameraCommandDispose.h"

#include "actors/child/ChildGameControl.h"
#include "foundation/timer/TimerUtil.h"
#include "run/camera/CameraControl.h"
#include "run/room/RoomMgr.h"
#include "tutorial/control/TutorialEnv.h"

namespace hw {

SwitchCameraToChildFollowCameraCommandDispose::SwitchCameraToChildFollowCameraCommandDispose(
    Handle<CameraControl> cameraCtl, Handle<TutorialEnv> env)
    : cameraCtl_(std::move(cameraCtl)), env_(std::move(env)) {}

void SwitchCameraToChildFollowCameraCommandDispose::Run(const CommonCommand&) {
  CameraControl* cameras = cameraCtl_.Get();
  // The room flags are cleared only after the change succeeds, so a refused camera leaves the
  // rooms as they were.
  if (!cameras || !cameras->ChangeCamera(CameraType::FollowChildCam)) return;
  if (TutorialEnv* env = env_.Get())
    for (const auto& room : env->sceneRooms)
      if (RoomMgr* rooms = room.Get()) rooms->hasDestoryRoom = false;
}

SwitchCameraToFatherFollowCameraCommandDispose::SwitchCameraToFatherFollowCameraCommandDispose(
    Handle<ChildGameControl> child, Handle<CameraControl> cameraCtl)
    : child_(std::move(child)), cameraCtl_(std::move(cameraCtl)) {}

void SwitchCameraToFatherFollowCameraCommandDispose::Run(const CommonCommand&) {
  // The two steps are independent: without a camera controller the child still gets the new rule.
  if (ChildGameControl* child = child_.Get()) child->moveRule = MoveRuleEnum::FollowFather;
  if (CameraControl* cameras = cameraCtl_.Get()) cameras->ChangeCamera(CameraType::FollowFatherCam);
}

SwitchCameraCommandDispose::SwitchCameraCommandDispose(Handle<CameraControl> cameraCtl)
    : cameraCtl_(std::move(cameraCtl)) {}

SwitchCameraCommandDispose::~SwitchCameraCommandDispose() {
  if (timer_) timer_->Cancel();
}

void SwitchCameraCommandDispose::Run(const SwitchCameraCommand& command) {
  complete_ = false;
  if (timer_) timer_->Cancel();
  timer_.reset();
  CameraControl* cameras = cameraCtl_.Get();
  // -1 stands for a missing controller as well as a failed change; a blend of 2 completes the
  // command two seconds later.
  const float blend = cameras ? cameras->ChangeCameraReturnBlendDuraction(command.targetCamera) : -1;
  if (blend == -1) {
    log::Warn("[CommandDispose] [", EnumName(CommandType::SwitchCamera), "]: change camera(",
              CameraTypeName(command.targetCamera), ") fail.");
    return;
  }
  timer_ = TimerUtil::Register(blend, [this] {
    timer_.reset();
    complete_ = true;
  });
}

}  // namespace hw
