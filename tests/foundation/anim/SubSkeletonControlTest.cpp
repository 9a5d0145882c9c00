/*
 * Checks how SubSkeletonControl moves track 0 between a looping default animation and one-shots
 * asked for by name. A known name replaces what is playing and the default comes back when it
 * ends; an unknown name is ignored. The event arrives either as an object message or as a direct
 * call.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimSystem.h"
#include "foundation/anim/SubSkeletonControl.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class SubSkeletonControlTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    obj = engine.CreateGameObject("Tip");
    skel = obj->AddComponent<SkeletonAnimation>();
    skel->Initialize(AnimSystem::For(engine).LoadSkeleton("DemoCritter"));
    control = obj->AddComponent<SubSkeletonControl>();
    control->defaultAnimation = "Idle";
    // The default name must be set before this step, because the first start is what plays it.
    engine.Step();  // first start
  }
  std::string Current() const {
    TrackEntry* e = skel->animationState().GetCurrent(0);
    return e ? e->name() : "";
  }
  GameObject* obj = nullptr;
  SkeletonAnimation* skel = nullptr;
  SubSkeletonControl* control = nullptr;
};

TEST_F(SubSkeletonControlTest, StartsLoopingTheDefaultWithEveryAnimationKnown) {
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(skel->animationState().GetCurrent(0)->loop);
  EXPECT_EQ(control->animationSet, (std::set<std::string>{"Attack", "Hit", "Idle", "Put", "PutOut", "Run"}));
}

TEST_F(SubSkeletonControlTest, OneShotReturnsToTheDefault) {
  obj->SendMessage("OnACEvent", std::string("Hit"));
  EXPECT_EQ(Current(), "Hit");
  EXPECT_FALSE(skel->animationState().GetCurrent(0)->loop);
  Seconds(0.5);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(skel->animationState().GetCurrent(0)->loop);
}

TEST_F(SubSkeletonControlTest, UnknownNameChangesNothing) {
  Frames(10);
  // Taken after ten frames so that it is past zero; restarting Idle would set it back and be
  // noticed, although the name would be the same.
  const float before = skel->animationState().GetCurrent(0)->trackTime;
  control->OnACEvent("Dance");
  EXPECT_EQ(Current(), "Idle");
  EXPECT_FLOAT_EQ(skel->animationState().GetCurrent(0)->trackTime, before);
}

TEST_F(SubSkeletonControlTest, OneShotDuringAOneShotIsNotOverwrittenByTheDefault) {
  control->OnACEvent("Hit");
  Frames(5);
  // Attack comes in while Hit still runs. The return to Idle that belongs to Hit must not cut
  // Attack short; Idle may follow only once Attack itself has ended.
  control->OnACEvent("Attack");  // Hit ends first; its return to Idle is replaced in turn
  EXPECT_EQ(Current(), "Attack");
  Seconds(0.7);
  EXPECT_EQ(Current(), "Idle");
}

}  // namespace
}  // namespace hw
