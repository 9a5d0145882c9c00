#pragma once
// Static access to the game's timer manager, set once at start-up. The facade does not
// keep the manager alive; once it is gone, calls warn as before Init.
#include <memory>

#include "foundation/timer/ITimerMgr.h"

namespace hw {

class TimerUtil {
 public:
  static void Init(const std::shared_ptr<ITimerMgr>& mgr);

  // nullptr with a warning before Init.
  static std::shared_ptr<ITimer> Register(float duration, TimerCompleteCallback onComplete,
                                          TimerUpdateCallback onUpdate = {}, bool isLooped = false,
                                          bool useRealTime = false, Handle<Component> autoDestroyOwner = {});
  static std::shared_ptr<ITimer> AttachTimer(Handle<Component> owner, float duration, TimerCompleteCallback onComplete,
                                             TimerUpdateCallback onUpdate = {}, bool isLooped = false,
                                             bool useRealTime = false);
  static void CancelAllRegisteredTimers();

 private:
  static std::weak_ptr<ITimerMgr> mgr;
};

}  // namespace hw
