// The child's skin repack: five worn items (one per image mount point) mounted on the child's
// skeleton from the shipped catalogue, then the skin repacked into one atlas, as when the bag
// screen closes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actors/child/ChildStatus.h"
#include "actors/child/EquipMix.h"
#include "actors/child/EquipVisualsComponent.h"
#include "app/lib/GameApp.h"
#include "bench/support/BenchSupport.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "progression/repository/ItemConfig.h"

namespace {

using namespace hw;

void BM_ChildRepackWithFiveItems(benchmark::State& state) {
  Engine engine(3);
  engine.SetAssetsDir(hw::bench::AssetsDir());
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
  for (auto _ : state) {
    vc->OptimizeSkin();
    benchmark::DoNotOptimize(vc->runtimeAtlas);
  }
  state.counters["atlas_px"] = vc->runtimeAtlas ? vc->runtimeAtlas->width * vc->runtimeAtlas->height : 0;
}
BENCHMARK(BM_ChildRepackWithFiveItems)->Unit(benchmark::kMicrosecond);

}  // namespace
