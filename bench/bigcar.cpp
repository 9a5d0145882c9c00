// The heaviest frame of a road: a big-car fight on a full road at a high speed level with a
// bomb going off, headless. The child kicks the car every frame and the road is refilled, so
// each frame measured has twenty live entities, the tug of war and a blast. Reports the
// median and the 99th percentile of the frame's logic time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "actors/child/ChildGameControl.h"
#include "actors/entity/BigCarBattleMgr.h"
#include "actors/entity/CommonBigCar.h"
#include "actors/father/FatherGameControl.h"
#include "app/lib/GameApp.h"
#include "bench/support/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/factory/PrefabPool.h"
#include "run/bomb/BoomManager.h"
#include "run/world/GameWorld.h"

namespace {

constexpr int kSpeedLevel = 10;
constexpr int kRoadEntities = 20;

void BM_BigCarFightFullRoadWithBombs(benchmark::State& state) {
  std::string assets = hw::bench::AssetsDir();
  if (!hw::bench::HasGameAssets(assets)) {
    state.SkipWithError("no game assets; set HW_ASSETS");
    return;
  }
  auto dir = hw::bench::ScratchDir("bigcar");
  {
    hw::app::AppOptions options = hw::bench::HeadlessOptions(assets, dir);
    options.inputScript = (dir / "input.txt").string();
    std::ofstream(options.inputScript) << "5 press Space\n5.1 release Space\n";
    hw::app::GameApp game(options);
    if (!game.Init()) {
      state.SkipWithError("the game did not start");
      return;
    }
    hw::Engine& engine = game.engine();
    for (int i = 0; i < 420; ++i) engine.Step();  // the splash, the start, the first steps
    auto* pool = engine.FindObjectOfType<hw::PrefabPool>();
    auto* world = engine.FindObjectOfType<hw::GameWorld>();
    auto* battle = engine.FindObjectOfType<hw::BigCarBattleMgr>();
    auto* dad = engine.FindObjectOfType<hw::FatherGameControl>();
    auto* child = engine.FindObjectOfType<hw::ChildGameControl>();
    auto* boom = engine.FindObjectOfType<hw::BoomManager>();
    if (!pool || !world || !battle || !dad || !child || !boom) {
      state.SkipWithError("no level running");
      return;
    }
    world->SetSpeedLevel(kSpeedLevel);
    std::vector<hw::Handle<hw::GameObject>> road(kRoadEntities);
    auto refill = [&] {
      float x = dad->transform().position().x;
      for (std::size_t i = 0; i < road.size(); ++i) {
        if (!road[i])
          if (hw::GameObject* g = pool->InstantiateByPrefab(hw::bench::kRoadKinds[i % 5])) road[i] = g->GetHandle();
        if (hw::GameObject* g = road[i].Get())
          g->transform().SetPosition({x - 12.0f + static_cast<float>(i) * 1.2f, 0, 0});
      }
    };
    hw::GameObject* truck = pool->InstantiateByPrefab("entities/ElectictTruck");
    auto* car = truck ? truck->GetComponent<hw::CommonBigCar>() : nullptr;
    if (!car) {
      state.SkipWithError("no big-car template");
      return;
    }
    car->kickCountValue = 1 << 30;  // the fight never ends while measured
    car->timeoutSeconds = 1e9f;
    truck->transform().SetPosition({dad->transform().position().x + 6, 0, 0});
    engine.Step();
    battle->StartBigCar(*car);
    battle->Step(0);
    battle->StartFightNow();
    for (int i = 0; i < 30; ++i) engine.Step();
    std::vector<double> ms;
    for (auto _ : state) {
      refill();
      battle->KickCar(1);
      boom->addEnergy(100);
      auto start = std::chrono::steady_clock::now();
      child->BeginBoom(true);
      engine.Step();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
      state.counters["median_ms"] = ms[ms.size() / 2];
      state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    state.counters["fighting"] = battle->state() == hw::BigCarBattleMgr::StateEnum::Fighting ? 1 : 0;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BigCarFightFullRoadWithBombs)->Unit(benchmark::kMillisecond);

}  // namespace
