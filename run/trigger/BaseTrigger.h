#pragma once
// A trigger that only tells its kind (the ADD_SPEED and LESS_SPEED markers, tutorial spots).
#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"

namespace hw {

class BaseTrigger : public Component, public ITrigger {
 public:
  // Editor value (document field "triggerType").
  TriggerTypeEnum type = TriggerTypeEnum::None;

  TriggerTypeEnum triggerType() const override { return type; }
};

}  // namespace hw
