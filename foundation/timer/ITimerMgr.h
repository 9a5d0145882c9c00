#pragma once
// Registers delays. A timer starts counting at registration and is first ticked at the
// manager's next tick.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/timer/ITimer.h"

namespace hw {

using TimerCompleteCallback = std::function<void()>;
// Receives the elapsed seconds of the current period.
using TimerUpdateCallback = std::function<void(float)>;

class ITimerMgr {
 public:
  virtual ~ITimerMgr() = default;
  // An owner that is destroyed before the timer fires ends it without completion.
  virtual std::shared_ptr<ITimer> Register(float duration, TimerCompleteCallback onComplete,
                                           TimerUpdateCallback onUpdate = {}, bool isLooped = false,
                                           bool useRealTime = false, Handle<Component> autoDestroyOwner = {}) = 0;
  virtual std::shared_ptr<ITimer> AttachTimer(Handle<Component> owner, float duration, TimerCompleteCallback onComplete,
                                              TimerUpdateCallback onUpdate = {}, bool isLooped = false,
                                              bool useRealTime = false) = 0;
  virtual void CancelAllRegisteredTimers() = 0;
};

}  // namespace hw
