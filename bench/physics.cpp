// One physics step with 200 colliders moving by transform, then 20 box overlap queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

void BM_PhysicsStepAndQueries(benchmark::State& state) {
  hw::Engine engine(3);
  std::vector<hw::GameObject*> objects;
  // The boxes form a grid of 40 columns and 5 rows spaced 0.8 apart: i = 85 falls in column 5, row
  // 2, at (4, 1.6).
  for (int i = 0; i < 200; ++i) {
    auto* g = engine.CreateGameObject("Box");
    // Layer 9 takes one box in four. Those are all triggers too, since a multiple of 4 is even;
    // the remaining even boxes are triggers on layer 0.
    g->SetLayer(i % 4 == 0 ? 9 : 0);
    g->transform().SetPosition({static_cast<float>(i % 40) * 0.8f, static_cast<float>(i / 40) * 0.8f});
    auto* box = g->AddComponent<hw::BoxCollider2D>();
    box->isTrigger = i % 2 == 0;
    objects.push_back(g);
  }
  auto& world = hw::PhysicsWorld::Of(engine);
  float phase = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    phase += 0.05f;
    // Every third box moves, 67 of the 200. Each offset is added to the current position, so the
    // motion carries over from pass to pass.
    for (std::size_t i = 0; i < objects.size(); i += 3) {
      auto p = objects[i]->transform().position();
      objects[i]->transform().SetPosition({p.x + 0.02f * std::sin(phase + static_cast<float>(i)), p.y});
    }
    world.Step();
    for (int q = 0; q < 20; ++q)
      hits += hw::Physics2D::OverlapBoxAll(engine, {static_cast<float>(q) * 1.5f, 1.5f}, {2, 2}).size();
  }
  benchmark::DoNotOptimize(hits);
  state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(BM_PhysicsStepAndQueries);

}  // namespace
