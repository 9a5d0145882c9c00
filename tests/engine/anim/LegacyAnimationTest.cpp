/*
 * Plays the demo lever clips on a LegacyAnimation and checks clip time, stopping, reverse play and
 * looping. SetUp loads the clips from a JSON asset and puts a probe on the same object to record
 * the half-way event. The tests set speed and time through the state that the index operator
 * returns, then step the engine.
 */
#include <gtest/gtest.h>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/SceneLoader.h"
#include "tests/engine/anim/AnimProbe.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class LegacyAnimationTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    obj = engine.CreateGameObject("Lever");
    probe = obj->AddComponent<test::AnimProbe>();
    probe->Listen("OnLeverHalf");
    anim = obj->AddComponent<LegacyAnimation>();
    const nlohmann::json* doc = SceneLoader::LoadDocument(engine, "anim/DemoLever.json");
    ASSERT_NE(doc, nullptr);
    anim->AddClipsJson(*doc);
  }
  GameObject* obj = nullptr;
  test::AnimProbe* probe = nullptr;
  LegacyAnimation* anim = nullptr;
};

TEST_F(LegacyAnimationTest, PlaysForwardStopsAtTheEndAndRewinds) {
  ASSERT_NE((*anim)["LeverDown"], nullptr);
  EXPECT_FLOAT_EQ((*anim)["LeverDown"]->length(), 0.5f);
  ASSERT_TRUE(anim->Play("LeverDown"));
  Seconds(0.2);
  EXPECT_TRUE(anim->IsPlaying("LeverDown"));
  EXPECT_NEAR((*anim)["LeverDown"]->time, 0.2f, 1e-3f);
  Seconds(0.4);
  EXPECT_FALSE(anim->isPlaying());
  // After 0.6 s the 0.5 s clip has stopped, and stopping puts its time back to 0.
  EXPECT_FLOAT_EQ((*anim)["LeverDown"]->time, 0.0f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnLeverHalf"}));
}

TEST_F(LegacyAnimationTest, SpeedMinusOneFromTheEndPlaysBackwards) {
  auto* s = (*anim)["LeverDown"];
  s->speed = -1;
  // Set before Play, which keeps the time it finds. From 0 a negative speed would have nowhere to
  // go.
  s->time = s->length();
  ASSERT_TRUE(anim->Play("LeverDown"));
  Seconds(0.1);
  EXPECT_NEAR(s->time, 0.4f, 1e-3f);
  EXPECT_TRUE(probe->calls.empty());
  // The time goes from 0.4 to 0.2 and passes the event on the way, so events fire in reverse play
  // too.
  Seconds(0.2);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnLeverHalf"}));
  Seconds(0.3);
  EXPECT_FALSE(anim->IsPlaying("LeverDown"));
  EXPECT_FLOAT_EQ(s->time, 0.0f);
}

TEST_F(LegacyAnimationTest, PlayStopsTheOtherClipAndLoopsWrap) {
  anim->Play("LeverDown");
  Frames(3);
  anim->Play("LeverSpin");
  EXPECT_FALSE(anim->IsPlaying("LeverDown"));
  EXPECT_FLOAT_EQ((*anim)["LeverDown"]->time, 0.0f);
  // One step spans whole loops: 2.5 s leaves 0.5, so the clip's length divides 2 s evenly.
  engine.Step(2.5f);
  EXPECT_TRUE(anim->IsPlaying("LeverSpin"));
  EXPECT_NEAR((*anim)["LeverSpin"]->time, 0.5f, 1e-4f);
  EXPECT_FALSE(anim->Play("Missing"));
}

}  // namespace
}  // namespace hw
