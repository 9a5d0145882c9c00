#pragma once
// The takeaway scooter: rides from the start, or waits parked until the father comes near,
// takes its order and pulls out onto the road (the order clip's events drive the speed-up
// and the lane change).
#include <memory>

#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class TakeawayCarAnimationStatus : public KindAnimator {
 public:
  SortingLayerInfo moveLayerInfo{"Car", 0};
  SortingLayerInfo waitLayerInfo{"Block", 0};
  bool hasWait = true;
  Event<> onStartMoveEvent;
  Event<> onSpeedupEvent;
  Event<> onSpeeddownEvent;

  void Order() { SetTrigger("Order"); }
  void Sprint() { SetTrigger("Sprint"); }
  void Hit() { SetTrigger("Hit"); }
  void Wait() { SetLayer(waitLayerInfo); }
  void Move() { SetLayer(moveLayerInfo); }

 protected:
  void Awake() override;
};

class TakeawayCarControl : public CommonCar {
 public:
  float startSpeed = 3;
  float jumpSpeed = 16;
  float runSpeed = 10;
  float normalRunSpeed = 7;
  float jumpInterval = 0.2f;
  float downInterval = 0.2f;
  float changeLaneFixYOffset = -2;
  float changeLaneInterval = 0.4f;
  Handle<TakeawayCarAnimationStatus> animationStatus;
  bool canDestory = false;
  DirectEnum targetMoveDirect = DirectEnum::Left;
  float targetX = 0;
  // Set when the draw kept it parked for good.
  bool staysParked = false;

  bool CanDestory(bool hasBoom) override;
  // Takes the order unless the father spits or is not yet past the safe distance; then it
  // tries again 0.25 s later.
  void AccetpOrder();

  static void Register();

  static constexpr float kOrderRetry = 0.25f;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void playWariningVoice() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;

 private:
  void Wind();
  void ArmOrder(float seconds);
  void OnStartMoveCB();
  void OnSpeedupCB();
  void OnSpeeddownCB();
  std::shared_ptr<ITimer> acceptOrderTimer;
  ConnectionBag events_;
};

}  // namespace hw
