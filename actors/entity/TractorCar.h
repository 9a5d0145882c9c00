#pragma once
// One part of the tractor: a head and a tail, each a CommonCar on one template, moving side
// by side. A kick takes the head first and the tail only with a later kick; a bomb takes both.
#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class TractorAnimator : public KindAnimator {
 public:
  enum class TractorAnimatorParamEnum { FirstHit = 0, KnockTrigger = 1 };
  void StartFirstKick();
  // Public for scripted scenes.
  void StopFirstKick();
  void Knock();
};

enum class TractorPart { Head = 0, Tail = 1 };

class TractorCar : public CommonCar {
 public:
  TractorPart part = TractorPart::Head;
  Handle<TractorCar> anotherPart;
  double kickTime = 0;
  Handle<TractorAnimator> tractorAnimator;
  Event<> onHeadKicked;

  bool CanDestory(bool hasBoom) override;

  static void Register();

 protected:
  void Start() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;

 private:
  ScopedConnection headKicked_;
};

}  // namespace hw
