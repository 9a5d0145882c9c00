/*
 * Runs the father inside a booted level, where the level's events start him, stop him and revive
 * him, in contrast to tests that enable him by hand. SetUp boots the world, adds his walk record,
 * builds him and wires him to world and level. The tests then act through the level or through his
 * own calls and check both sides: his speed and state, and what the world recorded. The world's
 * speed level feeds his speed, and his spits raise that level in turn.
 */
#include <gtest/gtest.h>

#include "actors/father/Father.h"
#include "actors/father/FatherComponents.h"
#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStateControl.h"
#include "actors/father/FatherStatus.h"
#include "actors/father/FatherTipControl.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "foundation/timer/TimerMgr.h"
#include "tests/run/world/RunFixture.h"

namespace hw::test {
namespace {

// The father in a level of a headless run: the world's speed level, the level's start,
// end and revive reach him through his Father component.
class FatherRunTest : public RunFixture {
 protected:
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(engine);
  Connection tick;
  GameObject* dad = nullptr;
  FatherGameControl* father = nullptr;
  FatherStateControl* state = nullptr;
  FatherStatus* status = nullptr;

  void SetUp() override {
    RunFixture::SetUp();
    RegisterAnimComponents();
    RegisterPhysicsComponents();
    RegisterRenderTypes();
    RegisterFatherComponents();
    auto t = timers;
    tick = engine.AddSystem(Phase::Tick, [t] { t->Tick(); });
    // The day has to be in place before Boot, which builds the run from it.
    days->days = {Day(1, {Entry("NightScene", 2)})};  // "Default": level 2.7 -> 2, factor 0.25
    Boot();
    status = world()->gameObject().AddComponent<FatherStatus>();
    status->SetCollaborators(world()->GetHandle<GameWorld>());
    dad = engine.Instantiate("Father");
    father = dad->GetComponent<FatherGameControl>();
    state = dad->GetComponent<FatherStateControl>();
    FatherGameControl::Collaborators c;
    c.game = world()->GetHandle<GameWorld>();
    c.status = status->GetHandle<FatherStatus>();
    c.levelCtl = level()->GetHandle<LevelControl>();
    c.gameModeMgr = gameMode;
    c.timerMgr = timers;
    father->SetCollaborators(c);
    // The Father component and both tips get world and level separately from FatherGameControl,
    // because they react to the level's start, end and revive themselves.
    dad->GetComponent<Father>()->SetCollaborators(c.game, c.levelCtl);
    for (const char* tip : {"RightTip", "LeftTip"})
      dad->transform().Find(tip)->gameObject().GetComponent<FatherTipControl>()->SetCollaborators(c.game, c.levelCtl);
    Frames(1);
  }
  void TearDown() override {
    tick.Disconnect();
    RunFixture::TearDown();
  }
  std::string StateName() const { return dad->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(FatherRunTest, HeWaitsForTheLevelStartThenWalksAtTheSpeedOfTheSpeedLevel) {
  // Half a second passes without a start, to show that a booted level alone does not move him.
  Frames(30);
  EXPECT_FALSE(father->enabled());
  EXPECT_FLOAT_EQ(dad->transform().position().x, 0);
  level()->StartLevel();
  EXPECT_TRUE(father->enabled());
  EXPECT_EQ(world()->speedLevel(), 2);
  // Base speed plus factor times speed level: 3 + 0.25 * 2 = 3.5. The spit below lifts the level
  // to 3 and him to 3.75.
  EXPECT_FLOAT_EQ(father->speed(), 3 + 0.25f * 2);
  Seconds(1);
  EXPECT_NEAR(dad->transform().position().x, 3.5, 0.2);

  // A spit raises the speed level by one and him by one factor.
  father->addDadEvent(DadEvent::Spit);
  EXPECT_EQ(world()->speedLevel(), 3);
  EXPECT_FLOAT_EQ(father->speed(), 3 + 0.25f * 3);
  // The raise belongs to the base speed, not just to the current one, so a later reset to the base
  // keeps it.
  EXPECT_FLOAT_EQ(father->BaseSpeed(), 3 + 0.25f * 3);
  EXPECT_TRUE(t.Has("speed:3"));
}

TEST_F(FatherRunTest, HisDeathEndsTheRunWithDefeatAndARevivePutsHimBackInRun) {
  level()->StartLevel();
  Frames(3);
  father->OnCarCash(static_cast<int>(DirectEnum::Right));
  EXPECT_FALSE(father->alive());
  // The run does not end in the frame of the crash; the 1.5 s leave time for the dying animation
  // and the end that follows it.
  Seconds(1.5);
  EXPECT_EQ(world()->state(), GameStateEnum::End);
  EXPECT_TRUE(t.Has("end:1:0:1"));
  EXPECT_FALSE(father->enabled());
  EXPECT_FALSE(dad->transform().Find("RightTip")->gameObject().activeSelf());

  world()->ResurgenceGame(false);
  // The world's revive and the level's event are two steps, and this test raises the second one by
  // hand. The checks follow without a frame between, so he must be back in Run as soon as the
  // event returns.
  level()->onResurgenceEvent.Raise();
  EXPECT_EQ(StateName(), "Run");
  EXPECT_EQ(state->actionEnum(), FatherActionEnum::Run);
  EXPECT_TRUE(father->alive());
  EXPECT_TRUE(father->enabled());
  EXPECT_TRUE(dad->transform().Find("Shadow")->gameObject().activeSelf());
  EXPECT_TRUE(dad->transform().Find("RightTip")->gameObject().activeSelf());
  float x = dad->transform().position().x;
  Seconds(1);
  // At more than 3 units per second he covers over 3 units, which shows that his speed came back
  // along with his state.
  EXPECT_GT(dad->transform().position().x, x + 3);
}

TEST_F(FatherRunTest, ThePassLevelEventResetsOnlyTheLevelDistance) {
  // Walk adds 5 to both distances, so the event has something to clear in one and to leave alone
  // in the other.
  status->Walk(5);
  world()->onPassLevelEvent.Raise(SceneType::Night);
  EXPECT_FLOAT_EQ(status->levelDistance(), 0);
  EXPECT_FLOAT_EQ(status->sumDistance(), 5);
}

}  // namespace
}  // namespace hw::test
