#pragma once
// The monkey: faces either way at random, never turns on a hit, and throws its prop off the
// screen away from the hitter when kicked.
#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class MonkeyStateControl : public KindAnimator {
 public:
  enum class MonkeyAnimatorName { Hit = 0 };
  void Hit() { Play("Hit"); }
};

class Monkey : public CommonCar {
 public:
  Handle<MonkeyStateControl> monkeyStateControl;
  // The prop: a child object carrying a ProjectileEffect, inactive until the hit.
  Handle<GameObject> cuiObj;
  Handle<GameObject> cuiNode;
  static constexpr float kPropLifetime = 5;

  bool hasNeedFilpDirector(IMoveable* moveComp, bool hasBoom) override;

  static void Register();

 protected:
  void Start() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;
};

}  // namespace hw
