/*
 * Forwards the triggers' calls to the ChildGameControl on the same object; without one, the
 * questions answer false or 0 and the setters do nothing.
 */
#include "startup/ChildTriggerLink.h"

#include "actors/child/ChildGameControl.h"
#include "engine/core/GameObject.h"

namespace hw {

// Looked up on each call, so no pointer can outlive the controller.
ChildGameControl* ChildTriggerLink::control() const { return gameObject().GetComponent<ChildGameControl>(); }

bool ChildTriggerLink::IsMoveInRange() const {
  ChildGameControl* c = control();
  return c && c->moveRule == MoveRuleEnum::MoveInRange;
}

float ChildTriggerLink::GetSpeed() const {
  ChildGameControl* c = control();
  return c ? c->speed : 0;
}

void ChildTriggerLink::SetSpeed(float value) {
  if (ChildGameControl* c = control()) c->speed = value;
}

void ChildTriggerLink::SetMoveDirect(DirectEnum direct) {
  if (ChildGameControl* c = control()) c->SetMoveDirect(direct);
}

}  // namespace hw
