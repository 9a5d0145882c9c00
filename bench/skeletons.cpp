// One frame of 20 skeletons posed and drawn by their skeleton renderers through the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Skin.h"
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
  // One load serves all 20 objects: they are initialized from the same shared data, and each keeps
  // its own animation state.
  auto data = hw::AnimSystem::For(engine).LoadSkeleton("Mascot");
  for (int i = 0; i < 20; ++i) {
    auto* g = engine.CreateGameObject("Mascot" + std::to_string(i));
    // Five columns, 3 units apart, and four rows, 2 units apart: i = 7 is in column 2, row 1, at
    // (0, -2).
    g->transform().SetPosition({static_cast<float>(i % 5) * 3.0f - 6, static_cast<float>(i / 5) * 2.0f - 4, 0});
    auto* s = g->AddComponent<hw::SkeletonAnimation>();
    s->Initialize(data);
    // Odd objects wave and even ones hop. Both loop on track 0, so there is still motion to pose
    // however many passes the library runs.
    s->animationState().SetAnimation(0, i % 2 ? "Wave" : "Hop", true);
    g->AddComponent<hw::SkeletonRenderer>()->sortingOrder = i % 3;
  }
  for (auto _ : state) {
    // The step is inside the timed loop because it advances the animations; without it each pass
    // would draw the same pose.
    engine.Step();
    SDL_Surface* frame = renderer.RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_TwentySkeletonsDrawn)->Unit(benchmark::kMillisecond);

// The same skeletons posed and their draw lists built, without drawing.
void BM_TwentySkeletonDrawLists(benchmark::State& state) {
  // No renderer, art or camera is set up here, because the loop only builds the lists and reads
  // their sizes.
  hw::Engine engine(1);
  auto data = hw::AnimSystem::For(engine).LoadSkeleton("Mascot");
  std::vector<hw::SkeletonRenderer*> renderers;
  for (int i = 0; i < 20; ++i) {
    auto* g = engine.CreateGameObject("Mascot" + std::to_string(i));
    auto* s = g->AddComponent<hw::SkeletonAnimation>();
    s->Initialize(data);
    s->animationState().SetAnimation(0, i % 2 ? "Wave" : "Hop", true);
    // Raw pointers are enough: nothing here destroys the objects before the engine goes out of
    // scope.
    renderers.push_back(g->AddComponent<hw::SkeletonRenderer>());
  }
  for (auto _ : state) {
    engine.Step();
    std::size_t n = 0;
    // The sizes are summed and the total handed to DoNotOptimize, so the compiler cannot drop the
    // list building as unused work.
    for (auto* r : renderers) n += r->BuildDrawList().size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_TwentySkeletonDrawLists)->Unit(benchmark::kMicrosecond);

// A skin wearing five items repacked into one atlas page, and the page painted (what drawing
// it first costs besides the texture upload).
void BM_SkinRepackWithFiveItems(benchmark::State& state) {
  hw::Engine engine(1);
  hw::Renderer& renderer = hw::Renderer::Install(engine);
  renderer.art().LoadFromJson(nlohmann::json::parse(R"({"sprites": {
      "critter_body": {"size": [0.8, 0.6], "shape": "ellipse", "color": "#7ac25a", "outline": "#000"},
      "critter_head": {"size": [0.5, 0.5], "shape": "ellipse", "color": "#8ad26a", "outline": "#000"},
      "critter_fin": {"size": [0.3, 0.2], "shape": "triangle", "direction": "r", "color": "#5aa24a"},
      "item0": {"size": [0.6, 0.4], "shape": "rect", "color": "#c04040", "outline": "#000"},
      "item1": {"size": [0.5, 0.3], "shape": "ellipse", "color": "#40c040", "outline": "#000"},
      "item2": {"size": [0.7, 0.2], "shape": "rect", "color": "#4040c0", "outline": "#000"},
      "item3": {"size": [0.3, 0.6], "shape": "triangle", "color": "#c0c040", "outline": "#000"},
      "item4": {"size": [0.4, 0.4], "shape": "ellipse", "color": "#40c0c0", "outline": "#000"}}})"),
                              "bench");
  auto* g = engine.CreateGameObject("Child");
  auto* s = g->AddComponent<hw::SkeletonAnimation>();
  s->Initialize(hw::AnimSystem::For(engine).LoadSkeleton("Mascot"));
  auto* r = g->AddComponent<hw::SkeletonRenderer>();
  auto equips = std::make_shared<hw::Skin>("Equips");
  // Two items share slot 1 and two share slot 2. Their names differ, so each slot and name pair is
  // distinct and no item replaces another in the skin.
  const int slots[] = {0, 1, 1, 2, 2};
  for (int i = 0; i < 5; ++i) {
    auto a = std::make_shared<hw::RegionAttachment>();
    a->name = "item" + std::to_string(i);
    a->sprite = a->name;
    // The attachment takes its size from the art, so the sprite must be loaded before this point.
    const hw::Vec2 size = renderer.art().SizeOf(a->sprite);
    a->width = size.x;
    a->height = size.y;
    // The region is measured in whole pixels at 100 per unit, and the cast drops any fraction: a
    // width of 0.5 gives 50.
    a->regionWidth = static_cast<int>(size.x * 100);
    a->regionHeight = static_cast<int>(size.y * 100);
    equips->SetAttachment(slots[i], a->name, a);
  }
  for (auto _ : state) {
    // Each pass sets the hand-built skin again before repacking, so the input never depends on
    // what the previous pass left on the skeleton.
    s->skeleton().SetSkin(equips);
    bool ok = r->RepackSkin();
    // The page is painted under the name the renderer reports after the repack, so this must
    // follow RepackSkin. SDL_FreeSurface below accepts null.
    SDL_Surface* page = renderer.art().CreateSurface(r->runtimeAtlas());
    benchmark::DoNotOptimize(ok);
    SDL_FreeSurface(page);
  }
}
BENCHMARK(BM_SkinRepackWithFiveItems)->Unit(benchmark::kMillisecond);

}  // namespace
