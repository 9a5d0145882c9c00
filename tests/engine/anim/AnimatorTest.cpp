/*
 * Steps an Animator through the demo sprite graph and checks its state queries, triggers, blends,
 * clip events and time scaling. SetUp puts an AnimProbe on the same object, and the events the
 * Animator raises land in the probe's call list in the order they fire. Play acts at once, while
 * triggers, parameters and events take effect when the engine steps. The last test replaces the
 * graph with small JSON ones to try each condition mode.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimProbe.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class AnimatorTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    obj = engine.CreateGameObject("Sprite");
    probe = obj->AddComponent<test::AnimProbe>();
    // OnStep is left out, so tests that count it add their own listener and the warning test can
    // run with nobody listening.
    for (auto* n : {"OnJumpStart", "OnLand"}) probe->Listen(n);
    animator = obj->AddComponent<Animator>();
    animator->controller = "DemoSprite";
    animator->SetController(AnimSystem::For(engine).LoadController("DemoSprite"));
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
  }
  AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }

  GameObject* obj = nullptr;
  test::AnimProbe* probe = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheLayerDefaultState) {
  EXPECT_TRUE(Current().IsName("Idle"));
  // A state answers to its bare name and to the name prefixed with its layer.
  EXPECT_TRUE(Current().IsName("Base Layer.Idle"));
  EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheNextAnimatorUpdate) {
  animator->SetTrigger("Jump");
  EXPECT_TRUE(animator->GetBool("Jump"));
  EXPECT_TRUE(Current().IsName("Idle"));  // nothing moves before the animation phase
  engine.Step();
  EXPECT_TRUE(Current().IsName("Jump"));
  EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, TriggerNoTransitionCanTakeStaysSet) {
  animator->Play("Jump");
  animator->SetTrigger("Jump");  // Any State -> Jump may not re-enter Jump
  Frames(10);
  EXPECT_TRUE(animator->GetBool("Jump"));
  // With the ten frames above this makes about 0.97 s, well past the end of Jump, which the exit
  // time test places between 0.5 and 0.65 s.
  Seconds(0.8);  // Jump ends, blends to Idle, and the waiting trigger fires again
  EXPECT_TRUE(Current().IsName("Jump"));
  EXPECT_FALSE(animator->GetBool("Jump"));
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, StateQueryAnswersTheSourceDuringATransition) {
  animator->SetFloat("Speed", 1);
  engine.Step();
  ASSERT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("Idle"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
  Frames(3);  // 0.05 s of a 0.1 s blend
  EXPECT_TRUE(Current().IsName("Idle"));
  // Seven frames since the blend began are about 0.117 s, more than its 0.1 s, so the target has
  // become the current state.
  Frames(4);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("Run"));
  EXPECT_TRUE(Current().IsTag("Moving"));
  EXPECT_FLOAT_EQ(Current().length, 0.5f);
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForTheClipEnd) {
  animator->Play("Jump");
  Seconds(0.5);
  EXPECT_TRUE(Current().IsName("Jump"));
  EXPECT_FALSE(animator->IsInTransition(0));
  // Now 0.65 s in. The source state is still the one queried during the blend, and its time runs
  // on past the clip's end, hence a normalized time of at least 1.
  Seconds(0.15);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_GE(Current().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndSetsNormalizedTime) {
  // No step is needed before the checks. The last argument is a fraction of the clip, so 0.5 here
  // means 0.25 s into the 0.5 s Run.
  animator->Play("Run", 0, 0.5f);
  EXPECT_TRUE(Current().IsName("Run"));
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5f);
  animator->Play("Missing");  // warns, changes nothing
  EXPECT_TRUE(Current().IsName("Run"));
}

TEST_F(AnimatorTest, EventsFireInOrderAcrossALongFrameAndLoopWraps) {
  probe->Listen("OnStep");
  animator->SetFloat("Speed", 1);  // stay in Run
  animator->Play("Run");
  engine.Step(0.3f);  // 0.1
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnStep:0"}));
  // Run lasts 0.5 s with events at 0.1 and 0.35, so on an unwrapped clock they fall at 0.1, 0.35,
  // 0.6, 0.85 and so on. This step goes from 0.3 to 0.8 and crosses 0.35 and 0.6.
  engine.Step(0.5f);  // 0.35, then 0.1 of the next loop
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnStep:0", "OnStep:1", "OnStep:0"}));
  probe->calls.clear();
  engine.Step(1.0f);  // 0.8 -> 1.8 crosses 0.85, 1.1, 1.35, 1.6
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnStep:1", "OnStep:0", "OnStep:1", "OnStep:0"}));
}

TEST_F(AnimatorTest, EventsCarryTextArgumentsAndFireAtTimeZero) {
  animator->Play("Jump");
  // One step covers both events. OnJumpStart sits at time zero, so the first step after Play has
  // to include its own starting point, not just the times after it.
  engine.Step(0.55f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnJumpStart", "OnLand:soft"}));
}

TEST_F(AnimatorTest, ClipLeftEarlyFiresNoLaterEvents) {
  probe->Listen("OnStep");
  animator->Play("Run");
  // This crosses 0.1 but not 0.35. The later step would have reached 0.35 had Run still been
  // playing.
  engine.Step(0.2f);
  animator->Play("Idle");
  engine.Step(0.5f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnStep:0"}));
}

TEST_F(AnimatorTest, HandlerThatLeavesTheClipCutsTheRestOfTheFrame) {
  probe->Listen("OnStep");
  // The handler changes state while the step is still delivering events, so the Animator has to
  // notice after a call that the clip it was walking is no longer current.
  probe->onCall = [this](const std::string&) { animator->Play("Idle"); };
  animator->Play("Run");
  engine.Step(0.45f);  // would cross 0.1 and 0.35
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnStep:0"}));
  EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, UnhandledEventWarnsOncePerClipAndName) {
  animator->Play("Run");  // nobody listens to OnStep
  // The count is compared as a difference, so warnings logged before this point do not matter.
  const int before = log::WarningCount();
  engine.Step(0.3f);
  engine.Step(1.0f);
  Frames(30);
  EXPECT_EQ(log::WarningCount() - before, 1);
  EXPECT_NE(log::LastWarning().find("OnStep"), std::string::npos);
}

TEST_F(AnimatorTest, EventReachesEveryComponentThatHandlesIt) {
  auto* second = obj->AddComponent<test::AnimProbe>();
  second->Listen("OnJumpStart");
  animator->Play("Jump");
  engine.Step();
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnJumpStart"}));
  EXPECT_EQ(second->calls, (std::vector<std::string>{"OnJumpStart"}));
}

TEST_F(AnimatorTest, FollowsTimeScaleAndSpeed) {
  animator->Play("Idle");
  engine.time().SetTimeScale(0);
  // With time scale 0 the frames still run but add nothing to the clip time.
  Frames(10);
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.0f);
  engine.time().SetTimeScale(1);
  animator->speed = 2;
  // 0.25 s at speed 2 is 0.5 s of clip time, which is half of Idle, so Idle lasts 1 s.
  engine.Step(0.25f);
  EXPECT_NEAR(Current().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, ParameterKindsAndConditionModes) {
  struct Case {
    const char* mode;
    float threshold;
    int value;
    bool moves;
  };
  // Each mode has a value that passes and one that fails. The failing rows for Greater and Less
  // use a value equal to the threshold, which shows that both are strict.
  const Case cases[] = {{"Greater", 2, 3, true},  {"Greater", 3, 3, false}, {"Less", 3, 2, true},
                        {"Less", 2, 2, false},    {"Equals", 2, 2, true},   {"Equals", 2, 3, false},
                        {"NotEqual", 2, 3, true}, {"NotEqual", 2, 2, false}};
  for (const auto& c : cases) {
    nlohmann::json doc = {{"parameters", {{{"name", "N"}, {"type", "int"}}, {{"name", "Flag"}, {"type", "bool"}}}},
                          {"layers",
                           {{{"name", "Base Layer"},
                             {"states", {{{"name", "A"}}, {{"name", "B"}}}},
                             {"transitions",
                              {{{"from", "A"},
                                {"to", "B"},
                                {"conditions",
                                 {{{"mode", c.mode}, {"parameter", "N"}, {"threshold", c.threshold}},
                                  {{"mode", "IfNot"}, {"parameter", "Flag"}}}}}}}}}}};
    // Setting the controller anew must also return Flag to false. The previous round left it true,
    // and IfNot would then block every later move to B.
    animator->SetControllerJson(doc);
    animator->SetInteger("N", c.value);
    // The transition gives no duration, so one step is enough to arrive in B.
    engine.Step();
    EXPECT_EQ(Current().IsName("B"), c.moves) << c.mode << " " << c.threshold << " " << c.value;
    animator->Play("A");
    animator->SetBool("Flag", true);  // IfNot now fails whatever N is
    engine.Step();
    EXPECT_TRUE(Current().IsName("A")) << c.mode;
  }
}

}  // namespace
}  // namespace hw
