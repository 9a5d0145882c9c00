/*
 * Times Renderer::RenderToSurface on a fixed scene of 500 sprites. Art comes from inline JSON,
 * then the camera and sprites are created, and one engine step runs before the loop, so the timed
 * part is drawing without engine logic. The caller owns the surface it gets back and frees it in
 * each pass.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// One frame of 500 sprites over eight kinds of art through the software renderer.
void BM_RenderFrame500Sprites(benchmark::State& state) {
  hw::Engine engine(1);
  hw::Renderer& renderer = hw::Renderer::Install(engine);
  renderer.art().LoadFromJson(nlohmann::json::parse(R"({"sprites": {
      "k0": {"shape": "rect", "color": "#c04040", "label": "A"}, "k1": {"shape": "ellipse", "color": "#40c040"},
      "k2": {"shape": "triangle", "color": "#4040c0"}, "k3": {"shape": "rounded", "color": "#c0c040", "outline": "#000"},
      "k4": {"size": [2, 1], "shape": "rect", "color": "#808080"}, "k5": {"size": [1, 2], "shape": "ellipse", "color": "#fff"},
      "k6": {"shape": "rounded", "color": "#400040"}, "k7": {"shape": "triangle", "direction": "down", "color": "#004040"}}})"),
                              "bench");
  engine.CreateGameObject("Cam")->AddComponent<hw::Camera>();
  for (int i = 0; i < 500; ++i) {
    auto* g = engine.CreateGameObject("s" + std::to_string(i));
    // Twenty rows of 25 sprites: i = 60 sits in column 10, row 2, at (-1.5, -3.8).
    g->transform().SetPosition({static_cast<float>(i % 25) * 0.7f - 8.5f, static_cast<float>(i / 25) * 0.5f - 4.8f, 0});
    auto* s = g->AddComponent<hw::SpriteRenderer>();
    s->sprite = "k" + std::to_string(i % 8);
    // Seven orders against eight sprite names pair up differently for 56 objects in a row, so each
    // order holds sprites of all eight kinds.
    s->sortingOrder = i % 7;
  }
  engine.Step();
  for (auto _ : state) {
    SDL_Surface* frame = renderer.RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_RenderFrame500Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
