#pragma once
// Marks that something of the target layers has reached a place (the tutorial's
// wait-for-the-child command looks it up by object name and reads triggerState or waits
// for onTriggerEvent). Fires once unless multipleTrigger; may destroy itself after firing.
#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hw {

class EntityEnterTrigger : public Component, public ITrigger {
 public:
  // Editor values.
  unsigned targetLayer = 0;
  bool multipleTrigger = false;
  bool autoTriggerDestory = false;

  bool triggerState = false;
  Event<> onTriggerEvent;

  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::ENTITY_ENTER_TRIGGER; }
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hw
