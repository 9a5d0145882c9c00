#pragma once
// The game's one timer manager: created first at start-up, ticked once per frame, never
// touched by scene loads. Timers registered during a tick wait for the next one.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/ITickable.h"
#include "foundation/timer/ITimerClock.h"
#include "foundation/timer/ITimerMgr.h"
#include "foundation/timer/Timer.h"

namespace hw {

class Engine;

class TimerMgr : public ITimerMgr, public ITickable {
 public:
  explicit TimerMgr(Engine& engine);
  explicit TimerMgr(std::shared_ptr<const ITimerClock> clock);

  std::shared_ptr<ITimer> Register(float duration, TimerCompleteCallback onComplete, TimerUpdateCallback onUpdate = {},
                                   bool isLooped = false, bool useRealTime = false,
                                   Handle<Component> autoDestroyOwner = {}) override;
  std::shared_ptr<ITimer> AttachTimer(Handle<Component> owner, float duration, TimerCompleteCallback onComplete,
                                      TimerUpdateCallback onUpdate = {}, bool isLooped = false,
                                      bool useRealTime = false) override;
  void CancelAllRegisteredTimers() override;

  void Tick() override;

  std::size_t RunningCount() const { return timers.size(); }
  std::size_t QueuedCount() const { return timersToAdd.size(); }

  // Receives exceptions thrown by timers; when unset they are logged as errors.
  static std::function<void(const std::exception&)> ExceptionCallback;

 private:
  void Report(const std::exception& e) const;

  std::shared_ptr<const ITimerClock> clock;
  std::vector<std::shared_ptr<Timer>> timers;
  std::vector<std::shared_ptr<Timer>> timersToAdd;
  bool ticking = false;
};

}  // namespace hw
