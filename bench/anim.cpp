// One animation phase with 100 animators (with clip events), 20 skeletons and 20 legacy clips.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"

namespace {

void BM_HundredAnimators(benchmark::State& state) {
  hw::Engine engine(1);
  auto graph = hw::AnimSystem::For(engine).LoadController("DemoSprite");
  // Every animator's handler adds to this one count by reference, so clip events from all 100
  // sprites end up in it.
  int steps = 0;
  for (int i = 0; i < 100; ++i) {
    auto* g = engine.CreateGameObject("Sprite" + std::to_string(i));
    g->AddComponent<hw::Component>()->RegisterHandler("OnStep", [&steps] { ++steps; });
    auto* a = g->AddComponent<hw::Animator>();
    a->SetController(graph);
    // Even sprites get speed 0 and odd ones 1, which splits the hundred into two groups of fifty
    // with different parameter values.
    a->SetFloat("Speed", static_cast<float>(i % 2));
  }
  for (int i = 0; i < 20; ++i) {
    auto* g = engine.CreateGameObject("Critter" + std::to_string(i));
    auto* s = g->AddComponent<hw::SkeletonAnimation>();
    s->Initialize(hw::AnimSystem::For(engine).LoadSkeleton("DemoCritter"));
    s->animationState().SetAnimation(0, "Run", true);
  }
  int frame = 0;
  for (auto _ : state) {
    // The counter goes up before the test, so the first jump comes on frame 30, not on the first
    // frame; the search for the animators is part of the measured time.
    if (++frame % 30 == 0)
      for (auto* a : engine.FindObjectsOfType<hw::Animator>()) a->SetTrigger("Jump");
    engine.Step();
  }
  benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_HundredAnimators);

}  // namespace
