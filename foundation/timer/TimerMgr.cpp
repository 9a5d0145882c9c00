/*
 * Runs timers in two lists: new ones wait in timersToAdd, and Tick moves them into timers, updates
 * each once and then drops those that are done or threw. Since Register only touches the waiting
 * list, call-backs may register timers while the running list is being walked. A caller's pointer
 * shares ownership, so it stays valid after the manager drops the timer.
 */
#include "foundation/timer/TimerMgr.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/timer/EngineTimerClock.h"

namespace hw {

std::function<void(const std::exception&)> TimerMgr::ExceptionCallback;

TimerMgr::TimerMgr(Engine& engine) : clock(std::make_shared<EngineTimerClock>(engine)) {}

TimerMgr::TimerMgr(std::shared_ptr<const ITimerClock> timerClock) : clock(std::move(timerClock)) {}

std::shared_ptr<ITimer> TimerMgr::Register(float duration, TimerCompleteCallback onComplete,
                                           TimerUpdateCallback onUpdate, bool isLooped, bool useRealTime,
                                           Handle<Component> autoDestroyOwner) {
  auto timer = std::make_shared<Timer>(clock, duration, std::move(onComplete), std::move(onUpdate), isLooped,
                                       useRealTime, std::move(autoDestroyOwner));
  timersToAdd.push_back(timer);
  return timer;
}

std::shared_ptr<ITimer> TimerMgr::AttachTimer(Handle<Component> owner, float duration, TimerCompleteCallback onComplete,
                                              TimerUpdateCallback onUpdate, bool isLooped, bool useRealTime) {
  return Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime, std::move(owner));
}

void TimerMgr::CancelAllRegisteredTimers() {
  // Covers both lists, so a timer still waiting in the queue is cancelled without ever being
  // updated.
  for (auto& t : timers) t->Cancel();
  for (auto& t : timersToAdd) t->Cancel();
  timersToAdd.clear();
  // Inside a tick the walked list must stay intact; its cancelled timers go at the tick's end.
  if (!ticking) timers.clear();
}

void TimerMgr::Report(const std::exception& e) const {
  if (ExceptionCallback) {
    ExceptionCallback(e);
  } else {
    log::Error("[TimerMgr].[Tick]: ", e.what());
  }
}

void TimerMgr::Tick() {
  if (!timersToAdd.empty()) {
    timers.insert(timers.end(), timersToAdd.begin(), timersToAdd.end());
    timersToAdd.clear();
  }
  ticking = true;
  // Sized after the queue is merged; the list keeps this length through the walk, so the indexes
  // stay matched.
  std::vector<bool> failed(timers.size(), false);
  for (std::size_t i = 0; i < timers.size(); ++i) {
    try {
      timers[i]->Update();
    } catch (const std::exception& e) {
      failed[i] = true;
      Report(e);
    } catch (...) {
      failed[i] = true;
      Report(std::runtime_error("unknown exception"));
    }
  }
  ticking = false;
  // Closes the gaps in order: with four timers and the second one done, the third moves to index
  // 1, the fourth to index 2, and resize(3) cuts the rest.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < timers.size(); ++i) {
    if (failed[i] || timers[i]->IsDone()) continue;
    if (kept != i) timers[kept] = std::move(timers[i]);
    ++kept;
  }
  timers.resize(kept);
}

}  // namespace hw
