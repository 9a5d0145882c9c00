// The event generator at its highest speed level: 60 s of game time of a level built by
// code (generator, a walking father) that releases every road-entity kind from its shipped
// template, each behaving as its kind, headless. Reported as simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "actors/entity/CommonCar.h"
#include "actors/entity/EntityComponents.h"
#include "app/lib/GameApp.h"
#include "bench/support/BenchSupport.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "foundation/contracts/IGameProgress.h"
#include "foundation/factory/PrefabPool.h"
#include "run/event/BigCarEventModule.h"
#include "run/event/CarEventModule.h"
#include "run/event/DadEventModule.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IEventRunContext.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "run/event/IRoadEntity.h"
#include "run/event/PlaneEventModule.h"
#include "run/level/GameModeMgr.h"

namespace {

using namespace hw;

// Fixed for the whole run: the generator reads it as its speed level, and the father's walking
// speed is worked out from it.
constexpr int kTopSpeedLevel = 7;
constexpr float kEntityLifetime = 8;

// As bench_day finds it: the app's lookup, else the repository this file is in.
class BenchRun : public IEventRunContext {
 public:
  Event<int> speedEvent;
  Event<> startEvent;
  std::shared_ptr<GameEventConfig> config = std::make_shared<GameEventConfig>();
  // Replaced by the benchmark before the level starts; GetSceneDiffculty hands out whatever is
  // here at the time of the call.
  SceneDiffcultyInfo rates;
  GameStateEnum state() const override { return GameStateEnum::Playing; }
  int speedLevel() const override { return kTopSpeedLevel; }
  // The generator gets a real event to subscribe to, though nothing here raises it, as the level
  // does not change.
  Event<int>* SpeedLevelChangeEvent() override { return &speedEvent; }
  Event<>* StartLevelEvent() override { return &startEvent; }
  SceneType sceneType() const override { return SceneType::Night; }
  std::shared_ptr<GameEventConfig> getEventConfig() override { return config; }
  std::optional<SceneDiffcultyInfo> GetSceneDiffculty() override { return rates; }
  std::optional<int> roomMaxNum() const override { return 7; }
};

// Plain counters that the father writes and the event modules read through the interface, so his
// walking and his events feed back into what is released next.
class BenchStatus : public Component, public IFatherStatus {
 public:
  float walked = 0;
  int spits = 0;
  int drops = 0;
  float SumDistance() const override { return walked; }
  // There is just one level in a run, so the level's distance and the total are the same number.
  float LevelDistance() const override { return walked; }
  int SpitCount() const override { return spits; }
  int DropCount() const override { return drops; }
};

class BenchFather : public Component, public IFatherGameControl {
 public:
  // Must be set before the first step: Update and addDadEvent use it without a null check.
  BenchStatus* status = nullptr;
  Event<> endSpit;
  // 3 + 0.25 * 7 gives 4.75 units per second, so the father covers about 285 units in the 60 s.
  float speed = 3 + 0.25f * kTopSpeedLevel;
  bool IsAlive() const override { return true; }
  float CurrentSpeed() const override { return speed; }
  float PositionX() const override { return transform().position().x; }
  void addDadEvent(const OccurDadEvent& e) override {
    // Every event other than a spit is counted as a drop.
    if (e.dadEvent == DadEvent::Spit)
      ++status->spits;
    else
      ++status->drops;
  }
  Event<>& EndSpitEvent() override { return endSpit; }

 protected:
  void Update() override {
    const float d = speed * engine().time().deltaTime();
    transform().Translate({d, 0, 0});
    // The same step moves the body and the counter, so distance walked and position advance
    // together.
    status->walked += d;
  }
};

// Unlocks the night scene, the same one the run reports, and planes; the car set starts empty and
// is filled from the car kinds given a rate.
class BenchProgress : public IGameProgress {
 public:
  std::set<SceneType> scenes{SceneType::Night};
  std::set<CarType> cars;
  std::set<GameProgressFunctionEnum> functions{GameProgressFunctionEnum::Plane};
  const std::set<SceneType>& unlockSceneSet() const override { return scenes; }
  const std::set<CarType>& unlockCarTypeSet() const override { return cars; }
  const std::set<GameProgressFunctionEnum>& unlockFunctionSet() const override { return functions; }
};

void BM_GeneratorTopSpeedLevel60s(benchmark::State& state) {
  const std::string assets = hw::bench::AssetsDir();
  // Registered once ahead of the loop, as the registrations do not depend on any one engine.
  RegisterEntityComponents();
  RegisterPhysicsComponents();
  RegisterRenderTypes();
  RegisterAnimComponents();
  double simulated = 0;
  double wall = 0;
  for (auto _ : state) {
    // Each iteration builds its level from nothing, so entities left on the road by one run do not
    // slow the next.
    Engine engine(7);
    auto run = std::make_shared<BenchRun>();
    auto progress = std::make_shared<BenchProgress>();
    auto mode = std::make_shared<GameModeMgr>();
    run->config->bigCarEventSwitch = true;
    run->config->spitlist = {SpitInfo(20), SpitInfo(60), SpitInfo(100)};
    std::vector<CarRate> rates;
    for (const auto& entry : EnumNames<CarType>::entries) {
      // Leaves out the empty kind, the water bucket and every kind numbered 1000 or more; these
      // get neither a rate nor an unlock.
      if (entry.value == CarType::None || entry.value == CarType::WaterBucket || static_cast<int>(entry.value) >= 1000)
        continue;
      // Spreads the rates from 1 to 5 by the kind's number: kind 7 gets 1 + 7 % 5 = 3, and kind 10
      // gets 1.
      rates.emplace_back(entry.value, 1.0f + static_cast<float>(static_cast<int>(entry.value) % 5));
      // A kind is unlocked together with getting its rate, so the two lists name the same kinds.
      progress->cars.insert(entry.value);
    }
    run->rates = SceneDiffcultyInfo(SceneType::Night, 1, rates);

    engine.SetAssetsDir(assets);
    auto* pool = engine.CreateGameObject("PrefabPool")->AddComponent<PrefabPool>();
    // The plane is a bare object made by code that removes itself after its lifetime, so planes do
    // not pile up over the run.
    engine.RegisterPrefab(pool->plane, [&engine](GameObject& g) { engine.Destroy(&g, kEntityLifetime); });
    // Items are empty objects: they can be created by name but do nothing of their own.
    for (const std::string& item : pool->items) engine.RegisterPrefab(item, [](GameObject&) {});

    GameObject* fatherObject = engine.CreateGameObject("Father");
    auto* status = fatherObject->AddComponent<BenchStatus>();
    auto* father = fatherObject->AddComponent<BenchFather>();
    // Joined before the first step, which is when the father's Update first needs it.
    father->status = status;
    // The modules take shared pointers while the manager takes handles, so the same father and
    // status are passed on in both forms.
    auto fatherIf = father->GetHandle<IFatherGameControl>().Lock();
    auto statusIf = status->GetHandle<IFatherStatus>().Lock();
    auto poolPtr = pool->GetHandle<PrefabPool>().Lock();
    auto* mgr = engine.CreateGameObject("GameEventMgr")->AddComponent<GameEventMgr>();
    GameEventMgr::Collaborators c;
    c.run = run;
    c.fatherStatus = status->GetHandle<IFatherStatus>();
    c.father = father->GetHandle<IFatherGameControl>();
    c.gameModeMgr = mode;
    c.carModule = std::make_shared<GameEventMgr::CarEventModule>(mode, fatherIf, nullptr, nullptr, poolPtr, progress);
    c.dadModule = std::make_shared<GameEventMgr::DadEventModule>(fatherIf, mode, statusIf);
    c.planeModule =
        std::make_shared<GameEventMgr::PlaneEventModule>(fatherIf, nullptr, nullptr, poolPtr, statusIf, progress);
    c.bigCarModule = std::make_shared<GameEventMgr::BigCarEventModule>(statusIf);
    mgr->SetCollaborators(std::move(c));
    // The cars are given this manager, separate from the one the event modules share.
    auto modes = std::make_shared<GameModeMgr>();
    // The level's injection, done by hand: each new entity meets the father before its first start.
    auto wire = [&] {
      // Cars that have already started are skipped, so each is wired once; calling this after
      // every step reaches a newly released car before the following step.
      for (CommonCar* car : engine.FindObjectsOfType<CommonCar>())
        if (!car->hasStarted())
          car->SetCollaborators({}, father->GetHandle<IFatherGameControl>(), {}, {}, {}, pool->GetHandle<PrefabPool>(),
                                modes);
    };
    // One step runs before the level starts, so the components have had their first frame when the
    // start event is raised.
    engine.Step();
    run->startEvent.Raise();
    mgr->OnSwitch();

    // The cast drops any part of a frame, which is why the simulated time below is counted from
    // the frames run and not taken as 60.
    const int frames = static_cast<int>(60.0 / Time::kHeadlessFrameTime);
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
      engine.Step();
      wire();
    }
    const auto end = std::chrono::steady_clock::now();
    // Covers only the stepping and wiring, not the building of the level; the benchmark's own time
    // per iteration includes both.
    wall += std::chrono::duration<double>(end - begin).count();
    simulated += frames * static_cast<double>(Time::kHeadlessFrameTime);
    benchmark::DoNotOptimize(status->walked);
  }
  // Sums over all iterations are divided once, so the figure is the overall ratio: 120 simulated
  // seconds in 2 wall seconds reads 60.
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(wall > 0 ? simulated / wall : 0);
}
BENCHMARK(BM_GeneratorTopSpeedLevel60s)->Unit(benchmark::kMillisecond);

}  // namespace
