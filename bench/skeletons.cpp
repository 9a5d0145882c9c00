// One frame of 20 skeletons posed and drawn by their skeleton renderers through the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

void BM_TwentySkeletonsDrawn(benchmark::State& state) {
  hw::Engine engine(1);
  hw::Renderer& renderer = hw::Renderer::Install(engine);
  renderer.art().LoadFromJson(nlohmann::json::parse(R"({"sprites": {
      "critter_body": {"size": [0.8, 0.6], "shape": "ellipse", "color": "#7ac25a", "outline": "#000"},
      "critter_head": {"size": [0.5, 0.5], "shape": "ellipse", "color": "#8ad26a", "outline": "#000"},
      "critter_fin": {"size": [0.3, 0.2], "shape": "triangle", "direction": "r", "color": "#5aa24a"}}})"),
                              "bench");
  engine.CreateGameObject("Cam")->AddComponent<hw::Camera>();
  auto data = hw::AnimSystem::For(engine).LoadSkeleton("Mascot");
  for (int i = 0; i < 20; ++i) {
    auto* g = engine.CreateGameObject("Mascot" + std::to_string(i));
    g->transform().SetPosition({static_cast<float>(i % 5) * 3.0f - 6, static_cast<float>(i / 5) * 2.0f - 4, 0});
    auto* s = g->AddComponent<hw::SkeletonAnimation>();
    s->Initialize(data);
    s->animationState().SetAnimation(0, i % 2 ? "Wave" : "Hop", true);
    g->AddComponent<hw::SkeletonRenderer>()->sortingOrder = i % 3;
  }
  for (auto _ : state) {
    engine.Step();
    SDL_Surface* frame = renderer.RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_TwentySkeletonsDrawn)->Unit(benchmark::kMillisecond);

// The same skeletons posed and their draw lists built, without drawing.
void BM_TwentySkeletonDrawLists(benchmark::State& state) {
  hw::Engine engine(1);
  auto data = hw::AnimSystem::For(engine).LoadSkeleton("Mascot");
  std::vector<hw::SkeletonRenderer*> renderers;
  for (int i = 0; i < 20; ++i) {
    auto* g = engine.CreateGameObject("Mascot" + std::to_string(i));
    auto* s = g->AddComponent<hw::SkeletonAnimation>();
    s->Initialize(data);
    s->animationState().SetAnimation(0, i % 2 ? "Wave" : "Hop", true);
    renderers.push_back(g->AddComponent<hw::SkeletonRenderer>());
  }
  for (auto _ : state) {
    engine.Step();
    std::size_t n = 0;
    for (auto* r : renderers) n += r->BuildDrawList().size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_TwentySkeletonDrawLists)->Unit(benchmark::kMicrosecond);

}  // namespace
