// Tweens on the engine's frame: zero-length fire-once, kill against complete, targets,
// loops and yoyo, clocks and typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace hw {
namespace {

class TweenFixture : public ::testing::Test {
 protected:
  Engine engine{1};
  float value = 0;
  // The callbacks write to the fixture's value, so two such tweens running at once would overwrite
  // each other.
  std::shared_ptr<Tweener<float>> FloatTo(float to, float duration) {
    auto t = Tweens::To(
        engine, [this] { return value; }, [this](const float& v) { value = v; }, to, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
  void Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine.Step(dt);
  }
};

class ZeroLength : public TweenFixture, public ::testing::WithParamInterface<float> {};

// The parameter is the frame length. The same tweens and callbacks must fire once whether a frame
// stands still, lands on a callback's time or jumps past the whole sequence.
TEST_P(ZeroLength, TweenAndCallbacksFireExactlyOnce) {
  const float dt = GetParam();
  int tweenDone = 0, tweenUpdates = 0, lone = 0, delayed = 0, inside = 0;
  FloatTo(5, 0)->OnComplete([&] { ++tweenDone; }).OnUpdate([&] { ++tweenUpdates; });
  Tweens::NewSequence(engine)->AppendCallback([&] { ++lone; });
  Tweens::DelayedCall(engine, 0, [&] { ++delayed; });
  // A callback in the middle of a sequence and a zero-length step at its end.
  auto seq = Tweens::NewSequence(engine);
  float other = 0;
  seq->AppendInterval(0.5f).AppendCallback([&] { ++inside; }).AppendInterval(0.5f);
  seq->Append(Tweens::To(
      engine, [&] { return other; }, [&](const float& v) { other = v; }, 2, 0));
  // At the shortest moving frame this is 130 / 60, about 2.2 s, enough to finish the sequence of 1
  // s.
  Run(130, dt);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(tweenDone, 1);
  EXPECT_EQ(tweenUpdates, 1);
  EXPECT_EQ(lone, 1);
  EXPECT_EQ(delayed, 1);
  // With frames of length 0 the clock does not move, so the sequence stays in its first interval:
  // its later steps are not reached, and it is the one tween still active below.
  if (dt > 0) {
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(other, 2);
  }
  EXPECT_EQ(TweenManager::Of(engine).ActiveCount(), dt > 0 ? 0u : 1u);
}

// A frame of 0.5 ends exactly on the middle callback, 0.75 steps over it, and 10 swallows the
// sequence in a single frame.
INSTANTIATE_TEST_SUITE_P(FrameTimes, ZeroLength, ::testing::Values(0.0f, 1.0f / 60, 0.1f, 0.5f, 0.75f, 10.0f));

TEST_F(TweenFixture, KillStopsWhereItStandsCompleteJumpsToTheEnd) {
  for (bool complete : {false, true}) {
    value = 0;
    std::vector<int> calls;
    int done = 0, killed = 0;
    auto seq = Tweens::NewSequence(engine);
    seq->Append(FloatTo(1, 1));
    seq->InsertCallback(0.25f, [&] { calls.push_back(1); });
    seq->InsertCallback(0.5f, [&] { calls.push_back(2); });
    seq->InsertCallback(0.75f, [&] { calls.push_back(3); });
    seq->SetLoops(3);
    seq->OnComplete([&] { ++done; }).OnKill([&] { ++killed; });
    Run(3, 0.125f);  // 0.375 s
    // Only the callback at 0.25 has fired by now. Completing also runs those at 0.5 and 0.75 and
    // then OnComplete; a plain kill leaves value at 0.375 and runs neither. OnKill fires once in
    // both cases.
    seq->Kill(complete);
    // Another 5 s, longer than the three loops, to show that nothing runs after the kill.
    Run(40, 0.125f);
    if (complete) {
      EXPECT_EQ(value, 1);
      EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));  // remaining ones once, not once per loop
      EXPECT_EQ(done, 1);
    } else {
      EXPECT_FLOAT_EQ(value, 0.375f);
      EXPECT_EQ(calls, (std::vector<int>{1}));
      EXPECT_EQ(done, 0);
    }
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(seq->IsActive());
  }
}

TEST_F(TweenFixture, CompleteFromInsideACallbackKeepsTheOrder) {
  std::vector<int> calls;
  auto seq = Tweens::NewSequence(engine);
  // The sequence stores the callback. Capturing seq itself would make the sequence own itself, and
  // it could not be freed by reference counting.
  std::weak_ptr<Sequence> weak = seq;
  seq->InsertCallback(0.1f, [&] {
    calls.push_back(1);
    weak.lock()->Complete();
  });
  seq->InsertCallback(0.2f, [&] { calls.push_back(2); });
  seq->InsertCallback(0.9f, [&] { calls.push_back(3); });
  seq->OnComplete([&] { calls.push_back(9); });
  // This frame spans the callbacks at 0.1 and 0.2. Complete, called from the first, runs the
  // others and then OnComplete; the rest of the frame must not fire the one at 0.2 a second time.
  engine.Step(0.25f);
  Run(5, 0.25f);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 9}));
}

TEST_F(TweenFixture, TweenDiesWithItsTarget) {
  GameObject* g = engine.CreateGameObject("mover");
  int done = 0, killed = 0;
  Tweens::MoveX(g->transform(), 10, 1)->OnComplete([&] { ++done; }).OnKill([&] { ++killed; });
  auto* holder = engine.CreateGameObject("holder");
  auto* c = holder->AddComponent<Component>();
  float v = 0;
  auto bound = Tweens::To(
      engine, [&] { return v; }, [&](const float& x) { v = x; }, 1, 1);
  // The lambdas touch plain floats and tell the tween nothing about an object, so it is tied to
  // the component explicitly.
  bound->SetTarget(c->GetHandle());
  Run(3, 0.125f);
  engine.Destroy(g);
  engine.Destroy(holder);
  engine.Step(0.125f);  // the objects go at the end of this frame
  // Taken after the frame that removes the objects, so a change in v from here on would mean the
  // tween was still running.
  float seen = v;
  Run(20, 0.125f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(bound->IsActive());
  EXPECT_EQ(v, seen);
  EXPECT_EQ(TweenManager::Of(engine).ActiveCount(), 0u);
}

TEST_F(TweenFixture, KillByTarget) {
  GameObject* g = engine.CreateGameObject("mover");
  Tweens::MoveY(g->transform(), 4, 1)->SetEase(Ease::Linear);
  Tweens::Scale(g->transform(), 2, 1);
  Run(2, 0.25f);
  // The result counts the tweens ended for this target. Passing true sends both to their ends from
  // halfway, and the single scale factor of 2 applies to all three axes.
  EXPECT_EQ(TweenManager::Of(engine).Kill(g, true), 2);
  EXPECT_EQ(g->transform().position().y, 4);
  EXPECT_EQ(g->transform().localScale(), (Vec3{2, 2, 2}));
}

// elapsed counts from the end of the start delay, and value is what the tween should hold at that
// time.
struct LoopCase {
  int loops;
  LoopType type;
  float elapsed;
  float value;
  bool active;
};

class Loops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValueAtTime) {
  const LoopCase& c = GetParam();
  int done = 0;
  FloatTo(1, 1)->SetDelay(0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
  // Adds the delay and converts to frames: 0.25 gives 0.75 / 0.125 = 6. The cast drops a fraction,
  // so elapsed values in the table should be multiples of 0.125, as they are now.
  Run(static_cast<int>((c.elapsed + 0.5f) / 0.125f), 0.125f);
  EXPECT_FLOAT_EQ(value, c.value);
  EXPECT_EQ(done, c.active ? 0 : 1);
}

// Odd yoyo loops, counting from 0, run backwards: at 11.25 the tween is a quarter into loop 11, so
// 1 - 0.25 = 0.75. Two yoyo loops therefore end at 0 and three at 1.
INSTANTIATE_TEST_SUITE_P(Table, Loops,
                         ::testing::Values(LoopCase{2, LoopType::Yoyo, 0.25f, 0.25f, true},
                                           LoopCase{2, LoopType::Yoyo, 1.5f, 0.5f, true},
                                           LoopCase{2, LoopType::Yoyo, 2.0f, 0.0f, false},
                                           LoopCase{3, LoopType::Yoyo, 3.0f, 1.0f, false},
                                           LoopCase{3, LoopType::Restart, 2.25f, 0.25f, true},
                                           LoopCase{3, LoopType::Restart, 3.5f, 1.0f, false},
                                           LoopCase{-1, LoopType::Restart, 10.625f, 0.625f, true},
                                           LoopCase{-1, LoopType::Yoyo, 11.25f, 0.75f, true}));

TEST_F(TweenFixture, GameClockByDefaultRealTimeWhenAsked) {
  float real = 0;
  auto game = FloatTo(1, 1);
  Tweens::To(
      engine, [&] { return real; }, [&](const float& v) { real = v; }, 1, 1)
      ->SetEase(Ease::Linear)
      .SetUpdate(true);
  engine.Step(0.25f);
  // At scale 0 the game clock stops, so value stays at 0.25, while the tween on real time gains
  // another 0.5 from the two frames.
  engine.time().SetTimeScale(0);
  Run(2, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FLOAT_EQ(real, 0.75f);
  EXPECT_TRUE(game->IsActive());
}

TEST_F(TweenFixture, TypesTextByCodePoints) {
  std::vector<std::string> seen;
  Tweens::Text(
      engine, [&](std::string_view s) { seen.emplace_back(s); }, "a中文b", 0.5f);
  Run(5, 0.125f);
  // Four characters in 0.5 s make one per frame of 0.125. The Chinese ones take three bytes each
  // in UTF-8, so counting bytes would cut them apart. The fifth frame adds no further call.
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "a中", "a中文", "a中文b"}));
}

TEST_F(TweenFixture, DefaultEaseAppliesWithoutSetEase) {
  // Built by hand because FloatTo would set a linear ease.
  auto t = Tweens::To(
      engine, [this] { return value; }, [this](const float& v) { value = v; }, 1, 1);
  EXPECT_EQ(t->ease(), kDefaultEase);
  engine.Step(0.5f);
  EXPECT_FLOAT_EQ(value, Easing::Evaluate(kDefaultEase, 0.5f));
}

}  // namespace
}  // namespace hw
