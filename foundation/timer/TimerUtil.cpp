/*
 * Forwards timer calls to the manager passed to Init, so callers need no reference to it. Each
 * call locks the weak pointer first: a failed lock logs a warning and does nothing further, and
 * the two registering calls then return null.
 */
#include "foundation/timer/TimerUtil.h"

#include <utility>

#include "engine/core/Log.h"

namespace hw {

std::weak_ptr<ITimerMgr> TimerUtil::mgr;

// A second Init replaces the manager; timers already registered stay with the earlier one.
void TimerUtil::Init(const std::shared_ptr<ITimerMgr>& timerMgr) { mgr = timerMgr; }

std::shared_ptr<ITimer> TimerUtil::Register(float duration, TimerCompleteCallback onComplete,
                                            TimerUpdateCallback onUpdate, bool isLooped, bool useRealTime,
                                            Handle<Component> autoDestroyOwner) {
  // The locked pointer keeps the manager alive until this call returns, even if its last other
  // owner lets go meanwhile.
  auto m = mgr.lock();
  if (!m) {
    log::Warn("[TimerUtil].[Register]: Not Init");
    return nullptr;
  }
  return m->Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                     std::move(autoDestroyOwner));
}

std::shared_ptr<ITimer> TimerUtil::AttachTimer(Handle<Component> owner, float duration,
                                               TimerCompleteCallback onComplete, TimerUpdateCallback onUpdate,
                                               bool isLooped, bool useRealTime) {
  auto m = mgr.lock();
  if (!m) {
    log::Warn("[TimerUtil].[AttachTimer]: Not Init");
    return nullptr;
  }
  return m->AttachTimer(std::move(owner), duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime);
}

void TimerUtil::CancelAllRegisteredTimers() {
  auto m = mgr.lock();
  if (!m) {
    log::Warn("[TimerUtil].[CancelAllRegisteredTimers]: Not Init");
    return;
  }
  m->CancelAllRegisteredTimers();
}

}  // namespace hw
