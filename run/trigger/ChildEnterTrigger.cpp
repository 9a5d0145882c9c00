/*
 * Reports the child's entries and exits, first to code through the event, then to scene objects as
 * named messages; other colliders are ignored.
 */
#include "run/trigger/ChildEnterTrigger.h"

#include "run/trigger/TriggerUtil.h"

namespace hw {

void ChildEnterTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!TriggerUtil::ChildOf(other)) return;
  onChildEnter.Raise();
  TriggerUtil::SendSceneEvent(onChildEnterTargets, onChildEnterMessages);
}

void ChildEnterTrigger::OnTriggerExit2D(Collider2D& other) {
  if (!TriggerUtil::ChildOf(other)) return;
  onChildExit.Raise();
  TriggerUtil::SendSceneEvent(onChildExitTargets, onChildExitMessages);
}

}  // namespace hw
