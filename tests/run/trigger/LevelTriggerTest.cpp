/*
 * Checks triggers that end a level or a run, guard the father or offer a speed, mostly by walking
 * a player into an area at x = 0 and reading what changed. LevelTriggerTest collects the level's
 * results in endResults, so a comparison covers both their number and their values.
 * DelayPassLevelTest adds a timer manager and a second area at x = 50; there an entry goes from
 * trigger to timer to director before the level ends. Re-entry matters in these tests, because
 * that is where a second result would appear.
 */
#include <gtest/gtest.h>

#include "run/trigger/IChangeSpeedTrigger.h"
#include "foundation/timer/TimerMgr.h"
#include "run/director/EndLevelDirector.h"
#include "run/level/LevelControl.h"
#include "run/trigger/BackHomeTrigger.h"
#include "run/trigger/ChangeSpeedTrigger.h"
#include "run/trigger/CompleteLevelTrigger.h"
#include "run/trigger/DelayPassLevelTrigger.h"
#include "run/trigger/InvincibilityTrigger.h"
#include "run/world/GameWorld.h"
#include "tests/run/trigger/TriggerTestDoubles.h"

namespace hw::test {
namespace {

// Owns a level on its own object and records each result it raises, in order. Tests hand the level
// to a trigger by handle.
class LevelTriggerTest : public TriggerFixture {
 protected:
  void SetUp() override {
    level = engine.CreateGameObject("Level")->AddComponent<LevelControl>();
    ends = level->onEndLevelEvent.Subscribe([this](bool won) { endResults.push_back(won); });
  }
  LevelControl* level = nullptr;
  std::vector<bool> endResults;
  // Declared after endResults, so it is destroyed before the vector its callback writes to.
  ScopedConnection ends;
};

TEST_F(LevelTriggerTest, CompleteLevelEndsTheLevelOnceForTheFathersObjectOnly) {
  auto* trigger = Area<CompleteLevelTrigger>();
  trigger->SetLevelControl(level->GetHandle<LevelControl>());
  WalkingChild* child = Child();
  MoveTo(*child, 0);
  EXPECT_TRUE(endResults.empty());
  WalkingFather* father = Father();
  MoveTo(*father, 0);
  // Leaving and coming back makes a second real entry; a trigger that fired again would leave
  // {true, true} and fail the comparison below.
  MoveTo(*father, -100);
  MoveTo(*father, 0);
  EXPECT_EQ(endResults, std::vector<bool>{true});
  EXPECT_EQ(trigger->triggerType(), TriggerTypeEnum::COMPLETE_LEVEL);
}

TEST_F(LevelTriggerTest, BackHomeStopsTheLivingFatherAndWinsTheRun) {
  auto* world = engine.CreateGameObject("World")->AddComponent<GameWorld>();
  world->testScene = true;
  Frames(1);
  world->StartGame();
  std::vector<bool> runEnds;
  // Only the second argument, the win flag, is kept, so the vector shows how often the run ended
  // and how.
  ScopedConnection c = world->onEndGameEvent.Subscribe([&](int, bool won, bool) { runEnds.push_back(won); });
  auto* home = Area<BackHomeTrigger>();
  home->SetGameWorld(world->GetHandle<GameWorld>());

  // The dead father stays at x = 0 when the living one arrives, so the single stop and the single
  // win must come from the second body.
  WalkingFather* dead = Father();
  dead->alive = false;
  MoveTo(*dead, 0);
  EXPECT_EQ(dead->stopCount, 0);
  EXPECT_TRUE(runEnds.empty());

  WalkingFather* father = Father();
  MoveTo(*father, 0);
  EXPECT_EQ(father->stopCount, 1);
  EXPECT_EQ(runEnds, std::vector<bool>{true});
}

TEST_F(LevelTriggerTest, InvincibilityHoldsWhileTheFatherIsInside) {
  Area<InvincibilityTrigger>();
  WalkingFather* father = Father();
  MoveTo(*father, 0);
  EXPECT_TRUE(father->invincibility);
  // At -100 the body is far outside the area, so the exit alone has to clear the flag.
  MoveTo(*father, -100);
  EXPECT_FALSE(father->invincibility);
}

TEST_F(LevelTriggerTest, ChangeSpeedIsFoundThroughTheFathersContract) {
  auto* trigger = Area<ChangeSpeedTrigger>();
  trigger->value = 1.5f;
  // The lookup goes by interface, not by concrete class: the trigger must stay findable as
  // IChangeSpeedTrigger and report its value field through speedValue().
  auto* seen = trigger->gameObject().GetComponent<IChangeSpeedTrigger>();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->triggerType(), TriggerTypeEnum::CHANGE_SPEED);
  EXPECT_FLOAT_EQ(seen->speedValue(), 1.5f);
}

// Wires a delay trigger at x = 0 to an end director at x = 50, with a delay of 0.5 s. The base
// SetUp has to run first because the director takes a handle to its level.
class DelayPassLevelTest : public LevelTriggerTest {
 protected:
  void SetUp() override {
    LevelTriggerTest::SetUp();
    timers = std::make_shared<TimerMgr>(engine);
    // Timers advance only through this system, once per Tick phase; without it no delay would ever
    // run out.
    tick = engine.AddSystem(Phase::Tick, [this] { timers->Tick(); });
    director = Area<EndLevelDirector>(50);
    director->SetCollaborators(level->GetHandle<LevelControl>(), {}, {});
    delay = Area<DelayPassLevelTrigger>();
    delay->delayTime = 0.5f;
    delay->endLevelDirector = director->GetHandle<EndLevelDirector>();
    delay->SetTimerMgr(timers);
  }
  std::shared_ptr<TimerMgr> timers;
  // Declared after timers, so the connection goes first when the members are destroyed.
  ScopedConnection tick;
  EndLevelDirector* director = nullptr;
  DelayPassLevelTrigger* delay = nullptr;
};

TEST_F(DelayPassLevelTest, EveryEntryArmsATimerButTheLevelPassesOnce) {
  WalkingFather* father = Father();
  MoveTo(*father, 0);
  MoveTo(*father, -100);
  MoveTo(*father, 0);
  Seconds(0.2);  // 0.35 s after the first entry
  EXPECT_FALSE(director->hasPass);
  // Now about 0.65 s after the first entry. The second entry came six frames later, so its timer,
  // due near 0.6 s, has run out as well and had its chance to pass the level again.
  Seconds(0.3);
  EXPECT_TRUE(director->hasPass);
  Seconds(1);
  EXPECT_EQ(endResults, std::vector<bool>{true});
  // The father then reaching the end director itself changes nothing either.
  MoveTo(*father, 50);
  Seconds(1);
  EXPECT_EQ(endResults.size(), 1u);
}

TEST_F(DelayPassLevelTest, ADeadFatherArmsNothing) {
  WalkingFather* father = Father();
  father->alive = false;
  MoveTo(*father, 0);
  // Twice the 0.5 s delay, so a timer armed by mistake would have shown itself.
  Seconds(1);
  EXPECT_FALSE(director->hasPass);
  EXPECT_TRUE(endResults.empty());
}

TEST_F(DelayPassLevelTest, APendingTimerDiesWithItsTrigger) {
  WalkingFather* father = Father();
  MoveTo(*father, 0);
  // The director outlives the trigger, so hasPass staying false shows that the timer went with the
  // trigger. The delay pointer must not be used after this line.
  engine.Destroy(&delay->gameObject());
  Seconds(1);
  EXPECT_FALSE(director->hasPass);
}

}  // namespace
}  // namespace hw::test
