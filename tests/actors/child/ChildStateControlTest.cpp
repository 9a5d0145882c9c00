/*
 * Runs ChildStateControl against the real "Child" animation graph, so that the clips themselves
 * raise the lock, hit, bomb and free events. The fixture writes these events as words into one
 * list, and the tests call an action, let time pass and compare the list's order or counts.
 * Catching is also tested through its own flag, with and without time passing. A last test covers
 * the goods levels in ChildStatus without an engine.
 */
#include <gtest/gtest.h>

#include "actors/child/ChildStateControl.h"
#include "actors/child/ChildStatus.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class ChildStateControlTest : public EngineFixture {
 protected:
  Animator* animator = nullptr;
  ChildStateControl* state = nullptr;
  std::vector<std::string> events;
  ConnectionBag conns;

  void SetUp() override {
    GameObject* g = engine.CreateGameObject("Child");
    animator = g->AddComponent<Animator>();
    animator->SetController(AnimSystem::For(engine).LoadController("Child"));
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    state = g->AddComponent<ChildStateControl>();
    conns +=
        state->onChangeOperateStateEvent.Subscribe([this](bool b) { events.push_back(b ? "operable" : "locked"); });
    // All subscriptions write to the same list, which keeps the order between different events.
    // The bag holds them for the fixture's lifetime.
    conns += state->onHitEnemyEvent.Subscribe([this] { events.push_back("hit"); });
    conns += state->onCreatePocket.Subscribe([this] { events.push_back("pocket"); });
    conns += state->onBoomBeginEvent.Subscribe([this](bool) { events.push_back("boom"); });
    Frames(2);
    // Events raised while the graph settles are dropped, so each test sees only what its own calls
    // cause.
    events.clear();
  }
};

TEST_F(ChildStateControlTest, GraphHasEveryParameterTheBridgeSets) {
  // The loop runs over the enum's names, so a parameter added to the enum but not to the graph
  // fails here by name.
  for (const auto& entry : EnumNames<ChildAnimatorParam>::entries)
    EXPECT_TRUE(animator->HasParameter(entry.name)) << entry.name;
  EXPECT_EQ(state->baseLayerIndex, 0);
}

TEST_F(ChildStateControlTest, KickClipLocksHitsThenFrees) {
  state->Attack();
  Seconds(1);
  // The kick frees the child twice, so a listener must accept a repeated "operable".
  EXPECT_EQ(events, (std::vector<std::string>{"locked", "hit", "operable", "operable"}));
}

TEST_F(ChildStateControlTest, BombClipBlastsOnce) {
  state->Skill2();
  Seconds(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "boom"), 1);
  EXPECT_EQ(events.back(), "operable");
}

TEST_F(ChildStateControlTest, CutShortLockingClipIsFreedByIdle) {
  state->Attack();
  // Hit and EndHit then interrupt the kick, and the child must still end up free.
  Frames(2);  // locked, before the clip's own release
  state->Hit();
  state->EndHit();
  Seconds(1);
  EXPECT_EQ(events.back(), "operable");
}

TEST_F(ChildStateControlTest, CatchOnlyOnceAndEndCatchOnlyWhileCatching) {
  state->EndCatch();
  EXPECT_TRUE(events.empty());
  state->Catch();
  // No frame passes between the two calls, so the second is refused before the animator has
  // advanced.
  state->Catch();
  EXPECT_EQ(std::count(events.begin(), events.end(), "pocket"), 1);
  EXPECT_TRUE(state->hasCatch());
  events.clear();
  state->EndCatch();
  EXPECT_EQ(events, std::vector<std::string>{"operable"});
  EXPECT_FALSE(state->hasCatch());
}

// A long catch loops its clip many times: the child is locked once, at the start, and
// stays locked until the catch ends.
TEST_F(ChildStateControlTest, ALongCatchLocksOnceAndARevivePlaysItsEnd) {
  state->Catch();
  Seconds(2.2);  // four loops of the catch clip
  EXPECT_EQ(std::count(events.begin(), events.end(), "locked"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "operable"), 0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Catch"));

  // The run ended during the spit and a revive came: the catch ends and the child is free.
  events.clear();
  state->LeaveCatchForRevive();
  Seconds(1);
  // The release comes first after the revive call, and no new lock may follow while the end of the
  // catch plays.
  EXPECT_EQ(events.front(), "operable");
  EXPECT_EQ(std::count(events.begin(), events.end(), "locked"), 0);
  EXPECT_FALSE(state->hasCatch());
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  events.clear();
  state->LeaveCatchForRevive();  // no catch: nothing
  EXPECT_TRUE(events.empty());
}

TEST(ChildStatusTest, GoodsLevelsDefaultToZeroAndOverwrite) {
  ChildStatus status;
  EXPECT_EQ(status.getGoodsStatus(GoodsType::Shoes), 0);
  status.setGoodsStatus(GoodsType::Shoes, 2);
  // The second call replaces the level and does not add to it: 2 and then 3 gives 3, not 5.
  status.setGoodsStatus(GoodsType::Shoes, 3);
  EXPECT_EQ(status.getGoodsStatus(GoodsType::Shoes), 3);
  EXPECT_EQ(status.equipStatus(), nullptr);
}

}  // namespace
}  // namespace hw::test
