#pragma once
// The cut-scene of a day's first level: at the start menu the view is on the start camera
// and the father drinks; Play moves the view to the follow-father camera, and when that
// blend is over the in-run controls come back and onPlayed is raised. The father sets off
// fatherInitActionTime before the blend ends.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "run/level/ILevelDirector.h"

namespace hw {

class CameraControl;
class ILevelFather;
class LevelControl;
class UIControl;

class StartDirector : public Component, public ILevelDirector {
 public:
  static constexpr const char* kOnCompleteStartDirectorCB = "OnCompleteStartDirectorCB";
  static constexpr const char* kOnStartGoHome = "OnStartGoHome";

  // Editor values.
  Handle<ILevelFather> father;
  float fatherInitActionTime = 0;

  // Injection puts this director into the level controller's start slot.
  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl, Handle<UIControl> uiCtl);

  void Play() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCompleteStartDirectorCB();
  void FatherGoHome();

  Handle<LevelControl> levelCtl_;
  Handle<CameraControl> cameraCtl_;
  Handle<UIControl> uiCtl_;
  // A level that starts at once (a run going on after a reload) plays before Start.
  bool played_ = false;
};

}  // namespace hw
