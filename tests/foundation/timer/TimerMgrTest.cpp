/*
 * Drives the timer manager one tick at a time and compares callback counts with what each timer's
 * handle reports. The first group moves a hand-set clock, so the time seen by a tick is exact. The
 * second runs the manager inside an engine, where time scale and the destruction of owners take
 * part, and the last goes through the static TimerUtil calls. Callbacks capture locals of the test
 * by reference, so a timer has to be ticked while its test body is still running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/timer/TimerMgr.h"
#include "foundation/timer/TimerUtil.h"

namespace hw {
namespace {

// A clock the test moves by hand, so each tick sees exactly the time it names.
class ManualClock : public ITimerClock {
 public:
  double GameTime() const override { return game; }
  double RealTime() const override { return real; }
  // Moves both clocks together; tests that need game and real time to part use the engine's time
  // scale instead.
  void Advance(double s) {
    game += s;
    real += s;
  }
  double game = 0;
  double real = 0;
};

class TimerMgrTest : public ::testing::Test {
 protected:
  // Declared before the manager because members are initialised in declaration order and the
  // manager is built from this clock. Sharing it lets the test go on moving the time that the
  // manager reads.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  TimerMgr mgr{clock};

  void TickAfter(double seconds) {
    clock->Advance(seconds);
    mgr.Tick();
  }
};

TEST_F(TimerMgrTest, ZeroDurationFiresInTheTickOfItsFrame) {
  int fired = 0;
  auto t = mgr.Register(0.0f, [&] { ++fired; });
  mgr.Tick();
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(t->IsCompleted());
  EXPECT_EQ(mgr.RunningCount(), 0u);
  // Elapsed over duration would be 0 / 0 here, which is NaN, so the ratio of a finished
  // zero-length timer has to be set to 1 by other means.
  EXPECT_FLOAT_EQ(t->GetRatioComplete(), 1.0f);
}

TEST_F(TimerMgrTest, FiresOnceWhenItsDurationHasPassed) {
  int fired = 0;
  auto t = mgr.Register(1.0f, [&] { ++fired; });
  TickAfter(0.5);
  EXPECT_EQ(fired, 0);
  EXPECT_FLOAT_EQ(t->GetTimeElapsed(), 0.5f);
  EXPECT_FLOAT_EQ(t->GetRatioRemaining(), 0.5f);
  // 0.5 + 0.5 is exact, so this tick lands on the duration itself and proves that reaching it is
  // enough. The tick at 2.0 then shows that nothing fires twice.
  TickAfter(0.5);
  TickAfter(1.0);
  EXPECT_EQ(fired, 1);
  // The handle outlives the manager's interest and still answers.
  EXPECT_TRUE(t->IsDone());
  EXPECT_FLOAT_EQ(t->GetTimeRemaining(), 0.0f);
}

TEST_F(TimerMgrTest, CompletedIsSetOnlyAfterTheCompletionCallbackReturns) {
  std::shared_ptr<ITimer> t;
  // Starts as true so that the test also fails if the callback never runs.
  bool completedDuringCallback = true;
  t = mgr.Register(0.0f, [&] { completedDuringCallback = t->IsCompleted(); });
  mgr.Tick();
  EXPECT_FALSE(completedDuringCallback);
  EXPECT_TRUE(t->IsCompleted());
}

TEST_F(TimerMgrTest, CancelInsideOwnUpdatePreventsCompletionThatTick) {
  int completed = 0;
  std::shared_ptr<ITimer> t;
  t = mgr.Register(
      1.0f, [&] { ++completed; }, [&](float) { t->Cancel(); });
  // One tick passes the 1.0 s duration, so update and completion are both due in it. The update
  // has to run first, and the timer's state has to be looked at again before completion.
  TickAfter(2.0);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(t->IsCancelled());
  EXPECT_FALSE(t->IsCompleted());
  EXPECT_EQ(mgr.RunningCount(), 0u);
}

TEST_F(TimerMgrTest, UpdateReceivesElapsedTime) {
  std::vector<float> seen;
  mgr.Register(2.0f, nullptr, [&](float e) { seen.push_back(e); });
  TickAfter(0.5);
  TickAfter(0.5);
  TickAfter(5.0);
  // The clock stands at 6.0 in the third tick, yet the callback gets 2.0: elapsed time is capped
  // at the duration, and the finishing tick still sends an update.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 2.0f}));
}

TEST_F(TimerMgrTest, PauseKeepsTheRemainingTime) {
  int fired = 0;
  auto t = mgr.Register(5.0f, [&] { ++fired; });
  TickAfter(3.0);
  t->Pause();
  EXPECT_TRUE(t->IsPaused());
  // The clock runs from 3.0 to 6.0 during the pause and none of it counts. After the resume, 7.0
  // on the clock means 4.0 elapsed, and the timer fires at 8.0 instead of 5.0.
  TickAfter(1.5);
  TickAfter(1.5);
  EXPECT_FLOAT_EQ(t->GetTimeElapsed(), 3.0f);
  t->Resume();
  TickAfter(1.0);
  EXPECT_EQ(fired, 0);
  EXPECT_FLOAT_EQ(t->GetTimeRemaining(), 1.0f);
  TickAfter(1.0);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerMgrTest, LoopedTimerRearmsFromTheLateTick) {
  std::vector<double> firedAt;
  auto t = mgr.Register(
      1.0f, [&] { firedAt.push_back(clock->game); }, {}, true);
  TickAfter(1.25);  // 0.25 s late
  TickAfter(0.75);  // 2.0: the scheduled time would have passed, but the period counts from 1.25
  TickAfter(0.25);  // 2.25
  // 2.75: half a second into the third period, so nothing fires.
  TickAfter(0.5);
  // Steps of a quarter second are exact in binary, which is why these times can be compared for
  // equality.
  EXPECT_EQ(firedAt, (std::vector<double>{1.25, 2.25}));
  EXPECT_FALSE(t->IsDone());
  EXPECT_EQ(mgr.RunningCount(), 1u);
}

TEST_F(TimerMgrTest, LongFrameFiresALoopOnlyOnce) {
  int fired = 0;
  mgr.Register(
      1.0f, [&] { ++fired; }, {}, true);
  // Ten periods fit into this tick, but the next one counts from the tick itself, so missed
  // periods are not made up.
  TickAfter(10.0);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerMgrTest, LoopCanBeStoppedThroughTheHandle) {
  int fired = 0;
  auto t = mgr.Register(
      1.0f, [&] { ++fired; }, {}, true);
  TickAfter(1.0);
  // Clearing the loop lets the current period finish: the timer fires once more at 2.0 and
  // completes there, and the tick at 3.0 adds nothing.
  t->SetIsLooped(false);
  TickAfter(1.0);
  TickAfter(1.0);
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(t->IsCompleted());
}

TEST_F(TimerMgrTest, TimerRegisteredDuringATickWaitsForTheNextTick) {
  int inner = 0;
  std::shared_ptr<ITimer> second;
  // The inner timer is due as soon as it is registered, yet it stays in the queue until the next
  // tick takes it over.
  mgr.Register(0.0f, [&] { second = mgr.Register(0.0f, [&] { ++inner; }); });
  mgr.Tick();
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(mgr.QueuedCount(), 1u);
  mgr.Tick();
  EXPECT_EQ(inner, 1);
}

TEST_F(TimerMgrTest, OwnerCanRearmFromItsOwnCompletion) {
  int fired = 0;
  std::shared_ptr<ITimer> pending;
  std::function<void()> arm = [&] {
    // Assigning to pending drops the test's handle to the timer whose callback is running, so the
    // manager must hold its own reference during the call.
    pending = mgr.Register(1.0f, [&] {
      ++fired;
      arm();
    });
  };
  arm();
  TickAfter(1.0);
  TickAfter(1.0);
  TickAfter(1.0);
  EXPECT_EQ(fired, 3);
}

TEST_F(TimerMgrTest, ThrowingCallbackIsDroppedAndOthersStillFire) {
  int before = 0;
  int after = 0;
  mgr.Register(0.0f, [&] { ++before; });
  // Looped on purpose: a loop normally stays in the running list, so a count of zero shows that
  // the exception removed it.
  auto bad = mgr.Register(
      0.0f, [] { throw std::runtime_error("boom in timer"); }, {}, true);
  mgr.Register(0.0f, [&] { ++after; });
  testing::internal::CaptureStderr();
  mgr.Tick();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("boom in timer"), std::string::npos);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(mgr.RunningCount(), 0u);
  // Dropped, not marked.
  EXPECT_FALSE(bad->IsCancelled());
  EXPECT_FALSE(bad->IsCompleted());
}

TEST_F(TimerMgrTest, ExceptionCallbackReceivesTheException) {
  std::string caught;
  TimerMgr::ExceptionCallback = [&](const std::exception& e) { caught = e.what(); };
  mgr.Register(0.0f, nullptr, [](float) { throw std::logic_error("in update"); });
  mgr.Tick();
  // The callback is static and captures a local string, so it must be cleared here or a later
  // test's exception would write into a dead variable.
  TimerMgr::ExceptionCallback = nullptr;
  EXPECT_EQ(caught, "in update");
}

TEST_F(TimerMgrTest, CancelAllCancelsRunningAndQueued) {
  int fired = 0;
  auto running = mgr.Register(1.0f, [&] { ++fired; });
  // Moves the first timer from the queue to the running list; the second is registered afterwards
  // and stays queued, so the cancel meets one of each.
  mgr.Tick();
  auto queued = mgr.Register(1.0f, [&] { ++fired; });
  mgr.CancelAllRegisteredTimers();
  TickAfter(2.0);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(running->IsCancelled());
  EXPECT_TRUE(queued->IsCancelled());
  EXPECT_EQ(mgr.RunningCount() + mgr.QueuedCount(), 0u);
}

TEST_F(TimerMgrTest, CancelAllFromInsideACallbackStopsLaterTimersOfThatTick) {
  int later = 0;
  mgr.Register(0.0f, [&] { mgr.CancelAllRegisteredTimers(); });
  mgr.Register(0.0f, [&] { ++later; });
  mgr.Tick();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(mgr.RunningCount(), 0u);
}

TEST_F(TimerMgrTest, CommandsOnADoneTimerAreIgnored) {
  auto t = mgr.Register(0.0f, nullptr);
  mgr.Tick();
  t->Cancel();
  t->Pause();
  // Completion is final: a late cancel or pause leaves no mark, so a timer never reads as both
  // completed and cancelled.
  EXPECT_FALSE(t->IsCancelled());
  EXPECT_FALSE(t->IsPaused());
}

TEST_F(TimerMgrTest, CancelFreezesElapsedAndClearsPause) {
  auto t = mgr.Register(4.0f, nullptr);
  TickAfter(1.0);
  t->Pause();
  TickAfter(1.0);
  t->Cancel();
  EXPECT_FALSE(t->IsPaused());
  EXPECT_FLOAT_EQ(t->GetTimeElapsed(), 1.0f);
  EXPECT_FLOAT_EQ(t->GetRatioComplete(), 0.25f);
}

// Clocks and owners against the real engine, ticked in the engine's tick phase.
class TimerMgrEngineTest : public ::testing::Test {
 protected:
  Engine engine{1};
  std::shared_ptr<TimerMgr> mgr = std::make_shared<TimerMgr>(engine);
  Connection tick = engine.AddSystem(Phase::Tick, [this] { mgr->Tick(); });

  // The system's lambda uses this fixture, so it is unhooked before the members go. They are
  // destroyed in reverse order, the manager ahead of the engine it was built on.
  ~TimerMgrEngineTest() override { tick.Disconnect(); }
};

class OwnerComponent : public Component {};

TEST_F(TimerMgrEngineTest, GameTimeStandsStillAtTimeScaleZeroRealTimeRunsOn) {
  int gameFired = 0;
  int realFired = 0;
  auto game = mgr->Register(0.5f, [&] { ++gameFired; });
  auto real = mgr->Register(
      0.5f, [&] { ++realFired; }, {}, false, true);
  EXPECT_FALSE(game->UsesRealTime());
  EXPECT_TRUE(real->UsesRealTime());
  engine.time().SetTimeScale(0);
  // Four steps make 1.0 s of real time, enough for the 0.5 s real-time timer, while scaled game
  // time does not move.
  for (int i = 0; i < 4; ++i) engine.Step(0.25f);
  EXPECT_EQ(gameFired, 0);
  EXPECT_EQ(realFired, 1);
  EXPECT_FLOAT_EQ(game->GetTimeElapsed(), 0.0f);
  engine.time().SetTimeScale(1);
  engine.Step(0.25f);
  engine.Step(0.25f);
  EXPECT_EQ(gameFired, 1);
}

TEST_F(TimerMgrEngineTest, DestroyedOwnerEndsTheTimerWithoutCompletion) {
  int fired = 0;
  auto* owner = engine.CreateGameObject("owner")->AddComponent<OwnerComponent>();
  auto t = mgr->AttachTimer(owner->GetHandle(), 0.5f, [&] { ++fired; });
  engine.Step(0.25f);
  engine.Destroy(&owner->gameObject());  // goes at the end of the next frame
  engine.Step(0.125f);
  engine.Step(0.25f);
  engine.Step(0.25f);
  EXPECT_EQ(fired, 0);
  // The owner goes with 0.375 s of 0.5 elapsed, so completion never comes due. The timer is done
  // because its owner is gone, with neither flag set.
  EXPECT_TRUE(t->IsDone());
  EXPECT_FALSE(t->IsCancelled());
  EXPECT_FALSE(t->IsCompleted());
}

TEST_F(TimerMgrEngineTest, OwnerDeadAtRegistrationGivesAnOwnerlessTimer) {
  int fired = 0;
  auto* owner = engine.CreateGameObject("owner")->AddComponent<OwnerComponent>();
  Handle<Component> handle = owner->GetHandle();
  // The handle was taken while the owner lived and is stale by the time of registration. Such a
  // timer runs without an owner instead of ending at once.
  engine.DestroyImmediate(&owner->gameObject());
  auto t = mgr->Register(
      0.25f, [&] { ++fired; }, {}, false, false, handle);
  EXPECT_FALSE(t->IsDone());
  engine.Step(0.25f);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(t->IsCompleted());
}

TEST_F(TimerMgrEngineTest, OwnerDestroyedInsideOwnUpdateStopsCompletion) {
  int fired = 0;
  auto* go = engine.CreateGameObject("owner");
  auto* owner = go->AddComponent<OwnerComponent>();
  mgr->AttachTimer(
      owner->GetHandle(), 0.25f, [&] { ++fired; },
      [&](float) {
        // Looked up by name on each call, so a call after the destruction finds nothing rather
        // than a dead pointer.
        if (auto* g = engine.Find("owner")) engine.DestroyImmediate(g);
      });
  engine.Step(0.5f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(mgr->RunningCount(), 0u);
}

TEST(TimerUtilTest, WarnsAndReturnsNothingBeforeInit) {
  // TimerUtil's manager is static, so one left by an earlier test has to be cleared first.
  TimerUtil::Init(nullptr);
  struct Case {
    std::function<bool()> call;
    const char* warning;
  };
  std::vector<Case> cases = {
      {[] { return TimerUtil::Register(1.0f, nullptr) == nullptr; }, "[TimerUtil].[Register]: Not Init"},
      {[] { return TimerUtil::AttachTimer({}, 1.0f, nullptr) == nullptr; }, "[TimerUtil].[AttachTimer]: Not Init"},
      {[] {
         TimerUtil::CancelAllRegisteredTimers();
         return true;
       },
       "[TimerUtil].[CancelAllRegisteredTimers]: Not Init"},
  };
  for (const auto& c : cases) {
    int warningsBefore = log::WarningCount();
    EXPECT_TRUE(c.call()) << c.warning;
    EXPECT_EQ(log::WarningCount(), warningsBefore + 1);
    EXPECT_EQ(log::LastWarning(), c.warning);
  }
}

TEST(TimerUtilTest, ForwardsToTheManagerAndForgetsItWhenItIsGone) {
  auto clock = std::make_shared<ManualClock>();
  auto mgr = std::make_shared<TimerMgr>(clock);
  TimerUtil::Init(mgr);
  int fired = 0;
  auto t = TimerUtil::Register(0.0f, [&] { ++fired; });
  ASSERT_NE(t, nullptr);
  mgr->Tick();
  EXPECT_EQ(fired, 1);
  // This releases the last strong reference; TimerUtil must hold only a weak one for the next call
  // to find no manager.
  mgr.reset();
  EXPECT_EQ(TimerUtil::Register(0.0f, nullptr), nullptr);
  EXPECT_EQ(log::LastWarning(), "[TimerUtil].[Register]: Not Init");
}

}  // namespace
}  // namespace hw
