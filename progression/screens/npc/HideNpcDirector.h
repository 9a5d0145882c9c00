#pragma once
// The hidden character's cut-scene: Play frames the character with the hidden-NPC camera
// (remembering the live one) and raises onPlayed after the default blend, leaving the in-run
// controls hidden while the offer window is open; Recover blends back to the remembered
// camera and raises onRecovered when it is there, with the controls and the tip shown again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "run/level/IRecoverableDirector.h"

namespace hw {

class CameraControl;
class CameraEntity;
class LevelControl;
class UIControl;

class HideNpcDirector : public Component, public IRecoverableDirector {
 public:
  static constexpr const char* kOnPlayedCB = "OnCompleteHideNpcDirectorCB";
  static constexpr const char* kOnRecoveredCB = "OnCompleteRecoverHideNpcDirectorCB";

  // Editor value: hidden while the character is framed.
  Handle<GameObject> enterShopTip;
  // The camera live before the character was framed.
  Handle<CameraEntity> oldCam;

  // Injection puts this director into the level controller's hidden-NPC slot.
  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl, Handle<UIControl> uiCtl);

  void Play() override;
  void Recover() override;

 protected:
  void Awake() override;

 private:
  Handle<LevelControl> levelCtl_;
  Handle<CameraControl> cameraCtl_;
  Handle<UIControl> uiCtl_;
};

}  // namespace hw
