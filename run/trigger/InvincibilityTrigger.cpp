/*
 * Sets the father's invincibility on entry and clears it on exit. The flag is not counted per
 * area, so the latest call decides.
 */
#include "run/trigger/InvincibilityTrigger.h"

#include "run/trigger/IFatherTriggerControl.h"
#include "run/trigger/TriggerUtil.h"

namespace hw {

void InvincibilityTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (IFatherTriggerControl* father = TriggerUtil::FatherControlOf(other)) father->SetInvincibility(true);
}

void InvincibilityTrigger::OnTriggerExit2D(Collider2D& other) {
  if (IFatherTriggerControl* father = TriggerUtil::FatherControlOf(other)) father->SetInvincibility(false);
}

}  // namespace hw
