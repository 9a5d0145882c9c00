#pragma once
// The pumpkin: idles in one of three ways and, kicked, plays the hit of the same way. Its hit
// replaces the base hit: no destroy sound, no "Hit" action, no mirroring in the cart sprint,
// and it always removes itself.
#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class PumpkinAnimator : public KindAnimator {
 public:
  enum class PumpkinAnimationEnum { Hit1 = 0, Hit2 = 1, Hit3 = 2, Idle1 = 3, Idle2 = 4, Idle3 = 5 };
  static const char* Name(PumpkinAnimationEnum e);
  void Fire(PumpkinAnimationEnum e) { SetTrigger(Name(e)); }
};

class Pumpkin : public CommonCar {
 public:
  Handle<PumpkinAnimator> pumpkinAnimator;
  int animationType = 1;

  static void Register();

 protected:
  void Start() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;
};

}  // namespace hw
