#pragma once
// A stretch of road that changes the father's pace: he adds the value while he is inside.
// Passive: the father reads it.
#include "run/trigger/IChangeSpeedTrigger.h"
#include "engine/core/Component.h"

namespace hw {

class ChangeSpeedTrigger : public Component, public IChangeSpeedTrigger {
 public:
  // Editor value (document field "speedValue").
  float value = 0;

  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::CHANGE_SPEED; }
  float speedValue() const override { return value; }
};

}  // namespace hw
