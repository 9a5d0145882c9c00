/*
 * Starts a timer when a living father walks in and lets the end-level director pass the level once
 * it fires. The timer comes from the container's manager, or from TimerUtil when there is none.
 */
#include "run/trigger/DelayPassLevelTrigger.h"

#include "engine/di/Container.h"
#include "foundation/timer/ITimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "run/director/EndLevelDirector.h"
#include "run/trigger/IFatherTriggerControl.h"
#include "run/trigger/TriggerUtil.h"

namespace hw {

void DelayPassLevelTrigger::InitDP(Container& container) { timerMgr_ = container.TryResolve<ITimerMgr>(); }

void DelayPassLevelTrigger::OnTriggerEnter2D(Collider2D& other) {
  IFatherTriggerControl* father = TriggerUtil::FatherControlOf(other);
  if (!father || !father->IsAlive() || !endLevelDirector) return;
  // The callback holds its own copy of the handle and resolves it on firing, so a director gone by
  // then is skipped.
  Handle<EndLevelDirector> director = endLevelDirector;
  auto pass = [director] {
    if (EndLevelDirector* d = director.Get()) d->PassLevel();
  };
  // Owned by the trigger: a timer still pending when the level unloads never fires.
  auto owner = GetHandle<Component>();
  if (timerMgr_)
    timerMgr_->Register(delayTime, pass, {}, false, false, owner);
  else
    TimerUtil::Register(delayTime, pass, {}, false, false, owner);
}

}  // namespace hw
