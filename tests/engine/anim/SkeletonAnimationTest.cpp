/*
 * Drives the demo skeleton's animation tracks and checks which notices they send and in what
 * order. SetUp subscribes to start, complete, end and event notices and writes each as a line into
 * a trace, which the tests compare or count. SetAnimation and ClearTrack send their notices at
 * once, while completion, clip events and queued entries come with engine steps. The last test
 * follows an animated bone with a child object.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class SkeletonAnimationTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    obj = engine.CreateGameObject("Critter");
    skel = obj->AddComponent<SkeletonAnimation>();
    skel->Initialize(AnimSystem::For(engine).LoadSkeleton("DemoCritter"));
    ASSERT_TRUE(skel->valid());
    auto& st = skel->animationState();
    conns += st.Start.Subscribe([this](const TrackEntry& e) { trace.Add("start:" + e.name()); });
    conns += st.Complete.Subscribe([this](const TrackEntry& e) { trace.Add("complete:" + e.name()); });
    conns += st.End.Subscribe([this](const TrackEntry& e) { trace.Add("end:" + e.name()); });
    conns += st.EventFired.Subscribe([this](const TrackEntry&, const SkeletonEvent& ev) {
      // The number and the text are joined without a separator, so a Bite with 0 and chomp reads
      // event:Bite:0chomp.
      trace.Add("event:" + ev.name + ":" + std::to_string(ev.intValue) + ev.stringValue);
    });
  }
  AnimationState& State() { return skel->animationState(); }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(trace.lines.begin(), trace.lines.end(), line));
  }

  GameObject* obj = nullptr;
  SkeletonAnimation* skel = nullptr;
  test::Trace trace;
  // Declared after trace and so destroyed before it, which matters because the subscribed handlers
  // write into trace.
  ConnectionBag conns;
};

TEST_F(SkeletonAnimationTest, LoopingEntryCompletesAtEveryLoopAndNeverEnds) {
  State().SetAnimation(0, "Run", true);
  // Loop ends fall at 0.5, 1.0 and 1.5. The first event falls at 0.1, 0.6 and 1.1, the second at
  // 0.35, 0.85 and 1.35. One more frame would reach 1.6 and a fourth Step.
  Frames(95);  // 1.58 s of a 0.5 s loop
  EXPECT_EQ(Count("complete:Run"), 3);
  EXPECT_EQ(Count("end:Run"), 0);
  EXPECT_EQ(Count("event:Step:1"), 3);  // 0.1 in each loop, default value
  EXPECT_EQ(Count("event:Step:2"), 3);  // 0.35 with its own value
  ASSERT_NE(State().GetCurrent(0), nullptr);
  EXPECT_EQ(State().GetCurrent(0)->name(), "Run");
}

TEST_F(SkeletonAnimationTest, OneShotCompletesThenEndsOnce) {
  State().SetAnimation(0, "Hit", false);
  Frames(60);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"start:Hit", "complete:Hit", "end:Hit"}));
  EXPECT_EQ(State().GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, ReplacingDeliversEndBeforeTheNewEntryIsSet) {
  State().SetAnimation(0, "Run", true);
  // The question mark shows whether the handler ran at all, because an empty track is recorded as
  // an empty string.
  std::string currentAtEnd = "?";
  conns += State().End.Subscribe(
      [&](const TrackEntry&) { currentAtEnd = State().GetCurrent(0) ? State().GetCurrent(0)->name() : ""; });
  State().SetAnimation(0, "Attack", false);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"start:Run", "end:Run", "start:Attack"}));
  EXPECT_EQ(currentAtEnd, "");
  EXPECT_EQ(State().GetCurrent(0)->name(), "Attack");
}

TEST_F(SkeletonAnimationTest, EndHandlerChoiceIsItselfReplacedByTheCaller) {
  State().SetAnimation(0, "Idle", true);
  State().SetAnimation(0, "Hit", false);
  // A listener that goes back to Idle whenever something else ends.
  conns += State().End.Subscribe([&](const TrackEntry& e) {
    // Replacing Hit sends its end, and this handler sets Idle in the middle of the caller's
    // SetAnimation. The caller then puts Attack in its place. The name check keeps Idle's own end
    // from setting Idle again.
    if (e.name() != "Idle") State().SetAnimation(0, "Idle", true);
  });
  State().SetAnimation(0, "Attack", false);
  EXPECT_EQ(State().GetCurrent(0)->name(), "Attack");
}

TEST_F(SkeletonAnimationTest, QueuedEntryStartsAfterTheCurrentOne) {
  State().SetAnimation(0, "Hit", false);
  // With a delay of 0 the entry waits for Hit to finish. Hit is still current at 0.35 s and gone
  // at 0.45 s.
  State().AddAnimation(0, "Run", true, 0);
  Seconds(0.35);
  EXPECT_EQ(State().GetCurrent(0)->name(), "Hit");
  Seconds(0.1);
  EXPECT_EQ(State().GetCurrent(0)->name(), "Run");
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"start:Hit", "complete:Hit", "end:Hit", "start:Run"}));
  // Clearing ends the entry at once, without a step.
  State().ClearTrack(0);
  EXPECT_EQ(trace.lines.back(), "end:Run");
  EXPECT_EQ(State().GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, QueuedAfterALoopWaitsForTheLoopEnd) {
  State().SetAnimation(0, "Run", true);
  Seconds(0.6);  // into the second loop
  State().AddAnimation(0, "Hit", false, 0);
  // At 0.9 s the second loop is still running. It ends at 1.0, so Hit has taken over by 1.05.
  Seconds(0.3);
  EXPECT_EQ(State().GetCurrent(0)->name(), "Run");
  Seconds(0.15);
  EXPECT_EQ(State().GetCurrent(0)->name(), "Hit");
}

TEST_F(SkeletonAnimationTest, EventNoticesCarryTheirValues) {
  State().SetAnimation(0, "Attack", false);
  engine.Step(0.5f);
  EXPECT_EQ(Count("event:Bite:0chomp"), 1);
  // An unknown name gives back null.
  EXPECT_EQ(State().SetAnimation(0, "Nope", true), nullptr);
}

TEST_F(SkeletonAnimationTest, BoneFollowerChildTracksTheAnimatedBone) {
  obj->transform().SetPosition({10, 2, 0});
  GameObject* child = engine.CreateGameObject("Fin", &obj->transform());
  auto* follower = child->AddComponent<BoneFollower>();
  // The follower gets a bone name and no skeleton. It sits below the skeleton's object.
  follower->boneName = "hand";
  State().SetAnimation(0, "Run", true);
  Vec3 setup;
  // No step has run yet, so this is the unanimated pose: the hand is 0.3 across and 0.6 up from
  // the object.
  ASSERT_TRUE(skel->BoneWorldPosition("hand", setup));
  EXPECT_NEAR(setup.x, 10.3f, 1e-4f);
  EXPECT_NEAR(setup.y, 2.6f, 1e-4f);
  engine.Step(0.25f);  // the hand is 0.2 further out at a quarter of the loop
  Vec3 bone;
  ASSERT_TRUE(skel->BoneWorldPosition("hand", bone));
  EXPECT_NEAR(bone.x, 10.5f, 1e-4f);
  // The child matches within the same step, so the follower has to read the bone after the
  // skeleton has been animated.
  EXPECT_NEAR(child->transform().position().x, bone.x, 1e-4f);
  EXPECT_NEAR(child->transform().position().y, bone.y, 1e-4f);
  obj->transform().SetPosition({0, 0, 0});
  // Half-way through the loop the hand is back at its 0.3 offset, now measured from the object's
  // new position.
  engine.Step(0.25f);
  EXPECT_NEAR(child->transform().position().x, 0.3f, 1e-4f);
}

}  // namespace
}  // namespace hw
