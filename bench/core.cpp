// Frame cost of the core loop and the cost of saving preferences.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/timer/TimerMgr.h"

namespace {

class Spinner : public hw::Component {
 public:
  float angle = 0;
  void Update() override {
    angle += engine().time().deltaTime();
    transform().SetLocalRotation(angle);
  }
};

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
  hw::Engine engine(1);
  for (int i = 0; i < 1000; ++i) engine.CreateGameObject("o" + std::to_string(i))->AddComponent<Spinner>();
  // One frame runs untimed, so work the objects do only on their first frame stays out of the
  // result.
  engine.Step();
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameWith1000UpdatingObjects);

void BM_TickWith10000Timers(benchmark::State& state) {
  hw::Engine engine(1);
  hw::TimerMgr timers(engine);
  // Delays run from 1000 to 10999, no two alike, so the timers do not fall due together.
  for (int i = 0; i < 10000; ++i) timers.Register(1000.0f + static_cast<float>(i), [] {});
  for (auto _ : state) {
    engine.Step();
    timers.Tick();
  }
}
BENCHMARK(BM_TickWith10000Timers);

void BM_1000PreferenceWrites(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "hw-bench-prefs";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto store = hw::PreferenceStore::Open(dir);
  for (auto _ : state) {
    // Only 50 keys are used, so each is written 20 times per iteration with a new value each time:
    // KEY_0 gets 0, 50, 100 and so on up to 950.
    for (int i = 0; i < 1000; ++i) store->SetInt("KEY_" + std::to_string(i % 50), i);
  }
  // The store is let go before its folder is deleted, so its closing work does not run against a
  // missing folder.
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_1000PreferenceWrites)->Unit(benchmark::kMillisecond);

}  // namespace
