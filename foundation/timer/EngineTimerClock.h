#pragma once
// Timer clocks read from the engine's frame time.
#include "foundation/timer/ITimerClock.h"

namespace hw {

class Engine;

class EngineTimerClock : public ITimerClock {
 public:
  explicit EngineTimerClock(Engine& engine) : engine_(engine) {}
  double GameTime() const override;
  double RealTime() const override;

 private:
  Engine& engine_;
};

}  // namespace hw
