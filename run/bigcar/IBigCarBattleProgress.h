#pragma once
// The big-car fight as the HUD reads it: when it starts and ends, each kick, and how far the
// kicks and the clock have got. The battle manager answers it.
#include <functional>

#include "engine/core/Event.h"

namespace hw {

class IBigCarBattleProgress {
 public:
  virtual ~IBigCarBattleProgress() = default;
  virtual ScopedConnection SubscribeFightStart(std::function<void()> onStart) = 0;
  // Raised with the result when the fight ends.
  virtual Event<bool>& FightFinishEvent() = 0;
  virtual Event<>& KickCarEvent() = 0;
  virtual int CurTickCount() const = 0;
  virtual int TotalTickCount() const = 0;
  virtual float UseTime() const = 0;
  virtual float TotalTime() const = 0;
};

}  // namespace hw
