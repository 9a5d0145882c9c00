/*
 * Latches triggerState on the first collider from a masked layer, before raising the event so that
 * listeners already read it as true; destruction comes last.
 */
#include "run/trigger/EntityEnterTrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "run/trigger/TriggerUtil.h"

namespace hw {

void EntityEnterTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (triggerState && !multipleTrigger) return;
  if (!TriggerUtil::InLayerMask(targetLayer, other.gameObject())) return;
  triggerState = true;
  onTriggerEvent.Raise();
  if (autoTriggerDestory) engine().Destroy(&gameObject());
}

}  // namespace hw
