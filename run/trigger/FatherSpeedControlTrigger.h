#pragma once
// Eases the father's and the child's speed from one value to another as they walk in; the
// child is walked to the right meanwhile. A speed of -1 stands for the speed he has.
#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace hw {

class FatherSpeedControlTrigger : public Component, public ITrigger {
 public:
  // Editor values.
  float startSpeed = -1;
  float endSpeed = -1;
  float duraction = 0;
  Ease ease = Ease::InQuart;
  bool fatherSwitch = true;
  bool childSwitch = true;

  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::FATHER_SPEED_CONTROL; }
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hw
