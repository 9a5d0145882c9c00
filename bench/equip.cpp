// The child's look: the skin repack with five worn items (one per image mount point, from the
// shipped catalogue), as when the bag screen closes; and a frame of the child wearing them,
// walking with his afterimage trail on, drawn through the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actors/child/ChildStatus.h"
#include "actors/child/EquipMix.h"
#include "actors/child/EquipVisualsComponent.h"
#include "actors/entity/ShowShadowTail.h"
#include "app/lib/GameApp.h"
#include "bench/support/BenchSupport.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "progression/repository/ItemConfig.h"

namespace {

using namespace hw;

// The child's skeleton wearing one item per image mount point.
struct DressedChild {
  GameObject* child = nullptr;
  EquipVisualsComponent* vc = nullptr;
};

DressedChild MakeDressedChild(Engine& engine) {
  auto items = ItemConfig::Load(Resources(hw::bench::AssetsDir()));
  GameObject* child = engine.CreateGameObject("Child");
  auto* skeleton = child->AddComponent<SkeletonAnimation>();
  skeleton->Initialize(AnimSystem::For(engine).LoadSkeleton("Child"));
  auto* vc = child->AddComponent<EquipVisualsComponent>();
  vc->templateSkinName = "EquipTemplate";
  vc->EnsureSkin();
  auto* mix = child->AddComponent<EquipMix>();
  mix->images = {{ImageMountPoint::HandheldLeft, "handL", "EquipTemplate", "handTpl"},
                 {ImageMountPoint::Hat, "hat", "EquipTemplate", "hatTpl"},
                 {ImageMountPoint::Face, "face", "EquipTemplate", "faceTpl"},
                 {ImageMountPoint::Waist, "waist", "EquipTemplate", "waistTpl"},
                 {ImageMountPoint::ChestRight, "chestR", "EquipTemplate", "chestTpl"}};
  mix->SetCollaborators({}, items);
  for (const char* id : {"KingSword", "WizardHat", "KuugaMask", "KuugaBelt", "GraphicsCard"}) mix->Mount(id);
  return {child, vc};
}

void BM_ChildRepackWithFiveItems(benchmark::State& state) {
  Engine engine(3);
  engine.SetAssetsDir(hw::bench::AssetsDir());
  EquipVisualsComponent* vc = MakeDressedChild(engine).vc;
  for (auto _ : state) {
    vc->OptimizeSkin();
    benchmark::DoNotOptimize(vc->runtimeAtlas);
  }
  state.counters["atlas_px"] = vc->runtimeAtlas ? vc->runtimeAtlas->width * vc->runtimeAtlas->height : 0;
}
BENCHMARK(BM_ChildRepackWithFiveItems)->Unit(benchmark::kMicrosecond);

// The afterimage at its steady state: the child walks, a set of copies every createSpeed
// frames, each fading over 1/fadeSpeed s, so a handful of copies are drawn with him.
void BM_ChildFrameWithAfterimage(benchmark::State& state) {
  Engine engine(3);
  engine.SetAssetsDir(hw::bench::AssetsDir());
  Renderer& renderer = Renderer::Install(engine);
  engine.CreateGameObject("Cam")->AddComponent<Camera>();
  DressedChild dressed = MakeDressedChild(engine);
  dressed.vc->OptimizeSkin();
  GameObject* child = dressed.child;
  child->GetComponent<SkeletonAnimation>()->animationState().SetAnimation(0, "Walk", true);
  child->AddComponent<SkeletonRenderer>()->sortingOrder = 10;
  auto* tail = child->AddComponent<ShowShadowTail>();
  tail->color = {0.62f, 0.83f, 0.94f, 0.75f};
  float x = -4;
  auto step = [&] {
    x = x > 4 ? -4 : x + 0.1f;
    child->transform().SetPosition({x, -1, 0});
    engine.Step();
  };
  for (int i = 0; i < 60; ++i) step();  // the trail filled
  std::size_t copies = 0;
  for (auto _ : state) {
    step();
    SDL_Surface* frame = renderer.RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
    copies = tail->meshInfoList.size();
  }
  state.counters["copies"] = static_cast<double>(copies);
}
BENCHMARK(BM_ChildFrameWithAfterimage)->Unit(benchmark::kMillisecond);

// The same frame without the trail, for what the afterimage adds.
void BM_ChildFrameWithoutAfterimage(benchmark::State& state) {
  Engine engine(3);
  engine.SetAssetsDir(hw::bench::AssetsDir());
  Renderer& renderer = Renderer::Install(engine);
  engine.CreateGameObject("Cam")->AddComponent<Camera>();
  DressedChild dressed = MakeDressedChild(engine);
  dressed.vc->OptimizeSkin();
  dressed.child->GetComponent<SkeletonAnimation>()->animationState().SetAnimation(0, "Walk", true);
  dressed.child->AddComponent<SkeletonRenderer>()->sortingOrder = 10;
  for (auto _ : state) {
    engine.Step();
    SDL_Surface* frame = renderer.RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_ChildFrameWithoutAfterimage)->Unit(benchmark::kMillisecond);

}  // namespace
