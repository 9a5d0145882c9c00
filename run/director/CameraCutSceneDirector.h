#pragma once
// A cut-scene that moves the view to its own camera and back again (the grandma shop, the
// hidden character). Play hides the in-run controls and the tip, remembers the live camera in
// oldCam and switches to the cut-scene's camera; after the default blend it raises onPlayed.
// Recover hides the controls and switches back to oldCam (the road view if that has gone);
// once that blend is over the tip and the controls come back and onRecovered is raised.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "run/camera/CameraType.h"
#include "run/level/IRecoverableDirector.h"

namespace hw {

class CameraControl;
class CameraEntity;
class LevelControl;
class UIControl;

class CameraCutSceneDirector : public Component, public IRecoverableDirector {
 public:
  // Editor value: hidden while the cut-scene's camera is live.
  Handle<GameObject> enterShopTip;
  // The camera live before the cut-scene.
  Handle<CameraEntity> oldCam;

  // Injection puts this director into its slot of the level controller.
  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl, Handle<UIControl> uiCtl);

  void Play() override;
  void Recover() override;

 protected:
  // What sets one cut-scene apart from another.
  struct Setup {
    const char* logName;  // "[ShopDirector]"
    const char* playedCB;
    const char* recoveredCB;
    CameraType camera;
    Handle<IRecoverableDirector> LevelControl::*levelSlot;
    bool warnWithoutCamera;  // Play warns when the level has no such camera
    bool controlsOnPlayed;   // the controls come back once the view has arrived
    bool blendBackByName;    // the way back waits for the blend between the two cameras, not the default
  };

  explicit CameraCutSceneDirector(const Setup& setup) : setup_(setup) {}

  void Awake() override;

 private:
  void OnPlayed();
  void OnRecovered();
  float BlendBack(const CameraControl& cameraCtl, const CameraEntity& back) const;

  Setup setup_;
  Handle<LevelControl> levelCtl_;
  Handle<CameraControl> cameraCtl_;
  Handle<UIControl> uiCtl_;
};

}  // namespace hw
