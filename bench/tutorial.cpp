#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tutorial/effect/DarkEffect.h"

namespace {

// The tutorial's spotlight: the darkening with two holes following two objects.
struct DarkScene {
  hw::Engine engine{1};
  hw::Renderer& renderer = hw::Renderer::Install(engine);
  hw::DarkEffect* effect = nullptr;

  DarkScene() {
    hw::GameObject* cam = engine.CreateGameObject("Main Camera");
    cam->AddComponent<hw::Camera>();
    effect = cam->AddComponent<hw::DarkEffect>();
    for (float x : {-3.f, 3.f}) {
      hw::GameObject* target = engine.CreateGameObject("Target");
      target->transform().SetPosition({x, 0, 0});
      effect->_items.push_back({target->GetHandle(), 180});
    }
    engine.Step();
  }
};

// The logic of one frame: the hole entries rebuilt from the targets into the material.
void BM_DarkEffectUpdateTwoHoles(benchmark::State& state) {
  DarkScene scene;
  for (auto _ : state) {
    scene.effect->UpdateMaterial();
    benchmark::DoNotOptimize(scene.effect->itemDatas().data());
  }
}
BENCHMARK(BM_DarkEffectUpdateTwoHoles);

// A whole frame through the software renderer with the darkening drawn over it.
void BM_DarkEffectFrameTwoHoles(benchmark::State& state) {
  DarkScene scene;
  for (auto _ : state) {
    SDL_Surface* frame = scene.renderer.RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_DarkEffectFrameTwoHoles)->Unit(benchmark::kMillisecond);

}  // namespace
