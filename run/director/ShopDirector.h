#pragma once
// The grandma-shop cut-scene: Play moves the view to the shop camera (remembering the one
// that was live) and raises onPlayed when the blend is over; Recover moves it back to that
// camera and raises onRecovered. The controls are hidden while the view moves.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "run/level/IRecoverableDirector.h"

namespace hw {

class CameraControl;
class CameraEntity;
class LevelControl;
class UIControl;

class ShopDirector : public Component, public IRecoverableDirector {
 public:
  static constexpr const char* kOnCompleteShopDirectorCB = "OnCompleteShopDirectorCB";
  static constexpr const char* kOnCompleteLeaveShopDirectorCB = "OnCompleteLeaveShopDirectorCB";

  // Editor value: shown while the player is outside the shop.
  Handle<GameObject> enterShopTip;
  // The camera live before the shop view.
  Handle<CameraEntity> oldCam;

  // Injection puts this director into the level controller's shop slot.
  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl, Handle<UIControl> uiCtl);

  void Play() override;
  void Recover() override;

 protected:
  void Awake() override;

 private:
  void OnCompleteShopDirectorCB();
  void OnCompleteLeaveShopDirectorCB();

  Handle<LevelControl> levelCtl_;
  Handle<CameraControl> cameraCtl_;
  Handle<UIControl> uiCtl_;
};

}  // namespace hw
