/*
 * Starts an eased speed change on the child when he walks in while moving in range.
 */
#include "run/trigger/ChildAirWallTrigger.h"

#include "run/trigger/IChildTriggerControl.h"
#include "run/trigger/TriggerUtil.h"

namespace hw {

void ChildAirWallTrigger::OnTriggerEnter2D(Collider2D& other) {
  IChildTriggerControl* child = TriggerUtil::ChildOf(other);
  if (!child || !child->IsMoveInRange()) return;
  // Both ends are read before the speed changes.
  float current = child->GetSpeed();
  // SpeedOrCurrent gets each editor value together with the speed at entry.
  TriggerUtil::TweenChildSpeed(engine(), *child, TriggerUtil::SpeedOrCurrent(startSpeed, current),
                               TriggerUtil::SpeedOrCurrent(endSpeed, current), duraction, ease, direct);
}

}  // namespace hw
