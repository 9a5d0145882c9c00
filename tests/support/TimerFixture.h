#pragma once
// A headless engine whose timer manager ticks once per frame, behind the timer facade, as
// the project context runs it.
#include <memory>

#include "engine/core/Engine.h"
#include "foundation/timer/TimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

class TimerFixture : public EngineFixture {
 protected:
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(engine);
  ScopedConnection tick = engine.AddSystem(Phase::Tick, [this] { timers->Tick(); });

  TimerFixture() { TimerUtil::Init(timers); }
};

}  // namespace hw::test
