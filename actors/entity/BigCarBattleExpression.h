#pragma once
// How the big-car fight looks: its own camera, the control buttons' fight highlights, and the
// tug of war that pushes the child's cart and the car back and forth by who has gained more
// lately, kicks or the clock.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class BigCarBattleMgr;
class CameraControl;
class CameraEntity;
class CameraShake;
class IBigCar;
class IChildGameControl;
class PlayerControlUI;

class BigCarBattleExpression : public Component {
 public:
  float showTimeExpression = 0.5f;
  float childBackRange = 4;
  float bigCarBackRange = 8;
  float vigourSmooth = 1;

  Handle<BigCarBattleMgr> battleMgr;
  Handle<CameraControl> cameraCtl;
  Handle<PlayerControlUI> controlUI;
  Handle<CameraEntity> cameraEntity;
  Handle<CameraShake> cameraShake;

  float childOriginX = 0;
  float bigCarOriginX = 0;
  float backRange = 0;
  float vigour = 0;
  float showVigour = 0;
  float lastChildProcess = 0;
  float lastBigCarProcess = 0;
  float sunChildVigourValue = 0;
  float sunBigCarVigourValue = 0;

  static void Register();
  void InitDP(Container& container) override;

  void OnStartFight(IChildGameControl* child, IBigCar* car);
  void OnFinish(bool victory);
  // The per-frame push while the fight runs.
  void Step(float dt);
  // The recent-share value for the progress c (kicks) and k (clock); keeps the last vigour
  // on the first call and while neither side has moved.
  float RecentShare(float c, float k, float dt);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Highlight(bool on);
  Handle<IChildGameControl> child_;
  Handle<IBigCar> bigCar_;
  ConnectionBag subscriptions_;
};

}  // namespace hw
