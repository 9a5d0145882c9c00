// Sequences: leftover time between steps, joins, start values read when a step starts,
// callbacks over loops.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace hw {
namespace {

// To builds a linear tween, so expected values are simple fractions of the duration. It captures
// the target by reference, so the float must outlive the tween.
class SequenceFixture : public ::testing::Test {
 protected:
  Engine engine{1};
  float a = 0, b = 0;
  std::shared_ptr<Tweener<float>> To(float& target, float to, float duration) {
    auto t = Tweens::To(
        engine, [&target] { return target; }, [&target](const float& v) { target = v; }, to, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
};

TEST_F(SequenceFixture, LeftoverTimeCarriesIntoTheNextStep) {
  auto seq = Tweens::NewSequence(engine);
  seq->Append(To(a, 1, 0.25f)).Append(To(b, 1, 0.25f));
  // The first step uses 0.25 of this and leaves 0.0625 for the second, which is then 0.0625 / 0.25
  // = a quarter done.
  engine.Step(0.3125f);
  EXPECT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.25f);
  engine.Step(0.25f);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceFixture, NextStepReadsItsStartWhenItStarts) {
  auto seq = Tweens::NewSequence(engine);
  seq->Append(To(a, 1, 0.25f)).AppendInterval(0.25f).Append(To(a, 3, 0.5f));
  a = 0;
  engine.Step(0.625f);  // 0.125 into the third step
  // The third step starts from the 1 that the first one left: 1 + 2 * 0.125 / 0.5 = 1.5. Had it
  // read its start when appended, a would be 0.75.
  EXPECT_FLOAT_EQ(a, 1.5f);
}

TEST_F(SequenceFixture, JoinRunsAlongsideTheLastAppended) {
  auto seq = Tweens::NewSequence(engine);
  seq->Append(To(a, 1, 0.5f)).Join(To(b, 2, 1.0f));
  engine.Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceFixture, CallbacksInTimeOrderWithinOneLongFrame) {
  std::vector<int> calls;
  auto seq = Tweens::NewSequence(engine);
  seq->AppendCallback([&] { calls.push_back(0); });
  seq->Append(To(a, 1, 0.5f)).AppendCallback([&] { calls.push_back(1); });
  // The time is absolute within the sequence, so this callback, added after the one at 0.5, still
  // fires before it.
  seq->InsertCallback(0.25f, [&] { calls.push_back(2); });
  seq->AppendInterval(0.5f).AppendCallback([&] { calls.push_back(3); });
  engine.Step(5);
  EXPECT_EQ(calls, (std::vector<int>{0, 2, 1, 3}));
}

TEST_F(SequenceFixture, RestartLoopsRunStepsAndCallbacksEachLoop) {
  int starts = 0, ends = 0, stepDone = 0;
  auto seq = Tweens::NewSequence(engine);
  auto step = To(a, 1, 0.5f);
  step->OnComplete([&] { ++stepDone; });
  seq->AppendCallback([&] { ++starts; }).Append(step).AppendCallback([&] { ++ends; });
  seq->SetLoops(3);
  engine.Step(0.75f);  // loop 2, 0.25 in
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 1);
  // This one step takes in the rest of loop 2 and the whole of loop 3, and must not drop a
  // callback from either.
  engine.Step(10);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(stepDone, 3);
  EXPECT_EQ(a, 1);
}

TEST_F(SequenceFixture, YoyoPlaysStepsBackwards) {
  auto seq = Tweens::NewSequence(engine);
  seq->Append(To(a, 1, 0.5f)).Append(To(b, 1, 0.5f));
  seq->SetLoops(2, LoopType::Yoyo);
  engine.Step(1.25f);  // 0.25 back from the end
  EXPECT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  // Now 1.75 in, which is 0.75 into the way back and so 0.25 from the start: a is half done again
  // and b is back at its start.
  engine.Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(b, 0);
  engine.Step(1);
  EXPECT_EQ(a, 0);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceFixture, StepsLeaveTheManager) {
  auto seq = Tweens::NewSequence(engine);
  auto step = To(a, 1, 1);
  seq->AppendInterval(1).Append(step);
  engine.Step(0.5f);
  EXPECT_EQ(a, 0);  // runs only inside the sequence
  // A step held by a sequence ignores a kill from outside, so it stays active. Had the manager
  // still been running it as well, a would already have moved above.
  step->Kill();
  EXPECT_TRUE(step->IsActive());
}

}  // namespace
}  // namespace hw
