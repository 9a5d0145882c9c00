// A steady-state frame of a level drawn through SDL's software renderer: the first level at
// its start (father, child, rooms, the HUD) with twenty road entities in view. The software
// target and its textures are kept between frames, as a window's renderer keeps them.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/lib/GameApp.h"
#include "bench/support/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "foundation/factory/PrefabPool.h"
#include "run/world/GameWorld.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A window-sized surface drawn by SDL's software renderer, kept for the whole run.
class SoftwareBackend : public hw::RenderBackend {
 public:
  SoftwareBackend() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  }
  ~SoftwareBackend() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SDL_Renderer* BeginFrame(hw::Screen& screen) override {
    screen.SetSize(kWidth, kHeight);
    return renderer_;
  }
  void EndFrame() override {
    if (renderer_) SDL_RenderPresent(renderer_);
  }
  bool headless() const override { return false; }
  bool ok() const { return renderer_ != nullptr; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void BM_LevelFrameSoftwareRenderer(benchmark::State& state) {
  std::string assets = hw::bench::AssetsDir();
  if (!hw::bench::HasGameAssets(assets)) {
    state.SkipWithError("no game assets; set HW_ASSETS");
    return;
  }
  auto dir = hw::bench::ScratchDir("level");
  {
    hw::app::AppOptions options = hw::bench::HeadlessOptions(assets, dir);
    hw::app::GameApp game(options);
    auto backend = std::make_unique<SoftwareBackend>();
    if (!backend->ok() || !game.Init(std::move(backend))) {
      state.SkipWithError("no software renderer");
      return;
    }
    hw::Engine& engine = game.engine();
    // The splash, then the first level waiting at its start.
    for (int i = 0; i < 600; ++i) engine.Step();
    hw::PrefabPool* pool = engine.FindObjectOfType<hw::PrefabPool>();
    if (!pool) {
      state.SkipWithError("no level loaded");
      return;
    }
    std::vector<hw::Handle<hw::GameObject>> entities;
    for (int i = 0; i < 20; ++i)
      if (hw::GameObject* g = pool->InstantiateByPrefab(hw::bench::kRoadKinds[i % 5]))
        entities.push_back(g->GetHandle());
    auto place = [&] {
      // Held in view: the frame measured is the same one each time.
      for (std::size_t i = 0; i < entities.size(); ++i)
        if (hw::GameObject* g = entities[i].Get())
          g->transform().SetPosition({-6.0f + static_cast<float>(i) * 0.6f, 0, 0});
    };
    place();
    for (int i = 0; i < 30; ++i) engine.Step();  // textures made, steady state reached
    for (auto _ : state) {
      place();
      engine.Step();
    }
    auto* renderer = engine.GetService<hw::Renderer>();
    state.counters["draw_calls"] = renderer ? renderer->lastDrawCalls() : 0;
    int alive = 0;
    for (auto& h : entities) alive += h ? 1 : 0;
    state.counters["entities"] = alive;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
