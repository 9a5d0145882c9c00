#pragma once
// Nothing hurts the father while he walks through this area.
#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"

namespace hw {

class InvincibilityTrigger : public Component, public ITrigger {
 public:
  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::INVINCIBILITY; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace hw
