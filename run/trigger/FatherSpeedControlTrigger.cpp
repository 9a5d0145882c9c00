/*
 * Starts a speed tween for the father, the child or both, depending on the switches and on which
 * controller the entering object carries. The father is also skipped while his control is off.
 */
#include "run/trigger/FatherSpeedControlTrigger.h"

#include "run/trigger/IChildTriggerControl.h"
#include "run/trigger/IFatherTriggerControl.h"
#include "run/trigger/TriggerUtil.h"

namespace hw {

void FatherSpeedControlTrigger::OnTriggerEnter2D(Collider2D& other) {
  IFatherTriggerControl* father = TriggerUtil::FatherControlOf(other);
  if (fatherSwitch && father && father->IsControlEnabled()) {
    // Read before the tween helper overwrites it: with startSpeed -1, endSpeed 2 and a current
    // speed of 5, the tween runs from 5 to 2.
    float current = father->CurrentSpeed();
    TriggerUtil::TweenFatherSpeed(engine(), *father, TriggerUtil::SpeedOrCurrent(startSpeed, current),
                                  TriggerUtil::SpeedOrCurrent(endSpeed, current), duraction, ease);
  }
  IChildTriggerControl* child = TriggerUtil::ChildOf(other);
  if (childSwitch && child) {
    float current = child->GetSpeed();
    TriggerUtil::TweenChildSpeed(engine(), *child, TriggerUtil::SpeedOrCurrent(startSpeed, current),
                                 TriggerUtil::SpeedOrCurrent(endSpeed, current), duraction, ease, DirectEnum::Right);
  }
}

}  // namespace hw
