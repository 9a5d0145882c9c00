#pragma once
// The cut-scene at a level's end: a trigger that stops the father, moves the view to the
// level's end camera and, once that blend is over, wins the level. The level passes once,
// however often the trigger or a delayed pass-level trigger fires.
#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class CameraControl;
class CameraEntity;
class LevelControl;
class UIControl;

class EndLevelDirector : public Component, public ITrigger {
 public:
  static constexpr const char* kOnCompleteMoveCamera = "OnCompleteMoveCamera";

  // Editor values.
  Handle<CameraEntity> endCam;
  bool canTriggerByChild = false;

  bool hasPass = false;

  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::END_DIRECTOR; }

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl, Handle<UIControl> uiCtl);

  void PassLevel();
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void Awake() override;

 private:
  void OnCompleteMoveCamera();

  Handle<LevelControl> levelCtl_;
  Handle<CameraControl> cameraCtl_;
  Handle<UIControl> uiCtl_;
};

}  // namespace hw
