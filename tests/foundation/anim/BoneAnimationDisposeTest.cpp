/*
 * Drives BoneAnimationDispose on a real skeleton and watches two things: the name on track 0 and
 * the list of completion events. Whether an animation loops is taken from the loaded config, and
 * playing also starts the listening for completions, so most tests call Play, let time pass and
 * compare both.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimSystem.h"
#include "foundation/anim/BoneAnimationDispose.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class BoneAnimationDisposeTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    obj = engine.CreateGameObject("Fish");
    skel = obj->AddComponent<SkeletonAnimation>();
    skel->Initialize(AnimSystem::For(engine).LoadSkeleton("DemoCritter"));
    dispose = obj->AddComponent<BoneAnimationDispose>();
    dispose->animationConfig = BoneAnimationConfig::Load(engine, "DemoCritter_config");
    ASSERT_NE(dispose->animationConfig, nullptr);
    // Subscribed before any animation plays, so the list holds each completion from the start of
    // the test.
    completions = dispose->OnPlayCompleteEvent().Subscribe([this](const std::string& n) { completed.push_back(n); });
  }
  // An empty track reads as an empty name, which is how the tests see that nothing is playing.
  std::string Current() const {
    TrackEntry* e = skel->animationState().GetCurrent(0);
    return e ? e->name() : "";
  }

  GameObject* obj = nullptr;
  SkeletonAnimation* skel = nullptr;
  BoneAnimationDispose* dispose = nullptr;
  std::vector<std::string> completed;
  // Declared after the list it fills, so it is destroyed first and the callback cannot reach a
  // dead vector.
  ScopedConnection completions;
};

TEST_F(BoneAnimationDisposeTest, TakesTheSkeletonOfItsOwnObject) {
  EXPECT_EQ(dispose->GetAnimation(), skel);
  EXPECT_FALSE(dispose->hasListenComplete);
}

TEST_F(BoneAnimationDisposeTest, LoopFlagsComeFromTheConfigOnly) {
  EXPECT_TRUE(dispose->HasLoop("Run"));
  EXPECT_FALSE(dispose->HasLoop("Hit"));     // listed, not looping
  EXPECT_FALSE(dispose->HasLoop("Attack"));  // not listed
  dispose->animationConfig = nullptr;
  // Without a config nothing counts as looping, not even a name that was listed before.
  EXPECT_FALSE(dispose->HasLoop("Run"));
}

TEST_F(BoneAnimationDisposeTest, UnlistedAnimationPlaysOnce) {
  dispose->Play("Attack");
  EXPECT_TRUE(dispose->hasListenComplete);
  EXPECT_EQ(Current(), "Attack");
  Seconds(2);
  EXPECT_EQ(completed, (std::vector<std::string>{"Attack"}));
  // A finished one-shot leaves the track empty instead of holding its last entry.
  EXPECT_EQ(Current(), "");
}

TEST_F(BoneAnimationDisposeTest, LoopingAnimationCompletesAtEveryLoop) {
  dispose->Play("Run");
  Frames(95);  // three ends of a 0.5 s loop
  EXPECT_EQ(completed, (std::vector<std::string>{"Run", "Run", "Run"}));
  EXPECT_EQ(Current(), "Run");
}

TEST_F(BoneAnimationDisposeTest, StopOnlyStopsTheNamedAnimation) {
  dispose->Play("Hit");
  // A name that is not the current one leaves the track alone.
  dispose->Stop("Attack");
  EXPECT_EQ(Current(), "Hit");
  dispose->Stop("Hit");
  EXPECT_EQ(Current(), "");
}

TEST_F(BoneAnimationDisposeTest, ReEnablingDoesNotDoubleTheCompletionEvents) {
  dispose->Play("Run");
  obj->SetActive(false);
  // Disabling drops the listening, and the next Play takes it up again. A listener left over from
  // before would report each loop end twice, giving four entries below instead of two.
  EXPECT_FALSE(dispose->hasListenComplete);
  obj->SetActive(true);
  dispose->Play("Run");
  EXPECT_TRUE(dispose->hasListenComplete);
  Frames(65);  // two loop ends
  EXPECT_EQ(completed, (std::vector<std::string>{"Run", "Run"}));
}

TEST_F(BoneAnimationDisposeTest, AddPlayQueuesAfterTheCurrentAnimation) {
  dispose->Play("Hit");
  dispose->AddPlay("Run");
  Seconds(0.3);
  EXPECT_EQ(Current(), "Hit");
  Seconds(0.2);
  EXPECT_EQ(Current(), "Run");
  // Hit ended between 0.3 s and 0.5 s. Run is not in the list because it has not reached the end
  // of its first loop.
  EXPECT_EQ(completed, (std::vector<std::string>{"Hit"}));
}

TEST_F(BoneAnimationDisposeTest, SetLoopAndAnimationEventsAreRelayed) {
  dispose->SetLoop(true);
  EXPECT_TRUE(skel->loop);
  std::vector<std::string> events;
  auto c = dispose->OnAnimationEvent().Subscribe([&](const std::string& n) { events.push_back(n); });
  // The callback is reached by its name through the object's messages, with the event name as
  // payload.
  obj->SendMessage("OnAnimationEventCB", std::string("Splash"));
  EXPECT_EQ(events, (std::vector<std::string>{"Splash"}));
}

}  // namespace
}  // namespace hw
