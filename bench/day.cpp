// A whole day played headless through the app and its screens, as simulated seconds per wall
// second: the start button, the day, the end screen and the reward screen up to the restart.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "actors/father/FatherGameControl.h"
#include "app/lib/GameApp.h"
#include "bench/support/BenchSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/StartButton.h"
#include "progression/screens/StartUI.h"
#include "run/ui/EndGameRewarUI.h"
#include "run/ui/EndUI.h"
#include "run/world/GameWorld.h"

namespace {

// Limit on the engine's clock, so a day that never reaches its restart still ends the loop, after
// five simulated minutes.
constexpr double kMaxGameSeconds = 300;

// What one played day yields. A game that fails to start returns it with every field still zero or
// false, which the totals then count as a run of no length.
struct DayResult {
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::int64_t frames = 0;
  bool ended = false;
  bool won = false;
};

// Nobody plays the child: the father is kept invincible so the day runs its length.
DayResult PlayDay(const std::filesystem::path& dir, const std::string& assets) {
  namespace fs = std::filesystem;
  // Cleared first so that nothing saved by an earlier iteration carries into this day.
  fs::remove_all(dir);
  fs::create_directories(dir);
  hw::app::AppOptions options = hw::bench::HeadlessOptions(assets, dir, "warn");

  DayResult result;
  {
    // The inner block destroys the game, and the handles and connections taken from it, before the
    // folder it was given is deleted.
    hw::app::GameApp game(options);
    if (!game.Init()) return result;
    hw::Engine& engine = game.engine();
    hw::Handle<hw::GameWorld> world;
    hw::Handle<hw::FatherGameControl> father;
    hw::ScopedConnection onEnd;

    // Taken after Init, so loading the game is not part of the wall time.
    auto start = std::chrono::steady_clock::now();
    hw::Input* input = engine.GetService<hw::Input>();
    // A tap in the middle of a widget that shows and takes taps, as a player's finger.
    auto tap = [&](hw::GameObject* widget) {
      // False means no tap was sent, and the caller can try again later; hidden widgets are
      // refused here, so callers need not check for them.
      if (!widget || !widget->activeInHierarchy() || !input) return false;
      hw::Rect r = widget->GetComponent<hw::RectTransform>()->ScreenRect();
      // Centre of the widget on screen: a rect with x 100 and width 40 is tapped at x 120.
      hw::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
      input->QueuePointer(1, hw::PointerPhase::Down, at);
      input->QueuePointer(1, hw::PointerPhase::Up, at);
      return true;
    };
    bool started = false;
    bool restarted = false;
    hw::ScopedConnection onRestart;
    while (!restarted && engine.time().time() < kMaxGameSeconds) {
      engine.Step();
      ++result.frames;
      // Once a second, press whatever the screens offer next.
      if (result.frames % 60 == 0) {
        // This start hides the clock's start point only inside this block; the wall time below
        // still reads the outer one.
        auto* start = engine.FindObjectOfType<hw::StartUI>();
        auto* end = engine.FindObjectOfType<hw::EndUI>();
        auto* reward = engine.FindObjectOfType<hw::EndGameRewarUI>();
        // Stays false until a tap is really sent, so a start button that is not showing yet is
        // tried again a second later.
        if (!started && start && start->startBtn) started = tap(&start->startBtn.Get()->gameObject());
        // The reward screen goes first: while its close button can be pressed, the end screen's
        // buttons are left alone.
        if (reward && reward->closeBtn && reward->closeBtn.Get()->interactable) {
          tap(&reward->closeBtn.Get()->gameObject());
        } else if (end && result.ended) {
          // Both buttons are tried in the same pass, since tap ignores whichever is not showing.
          if (end->nextDayBtn) tap(&end->nextDayBtn.Get()->gameObject());
          if (end->startBtn) tap(&end->startBtn.Get()->gameObject());
        }
      }
      // A restart makes a new world and each level scene its own father.
      if (!world) {
        // Runs again whenever the handle goes empty, so a new world gets its own subscriptions,
        // and assigning the scoped connections drops the old ones.
        if (auto* w = engine.FindObjectOfType<hw::GameWorld>()) {
          world = w->GetHandle<hw::GameWorld>();
          onEnd = w->onEndGameEvent.Subscribe([&result](int, bool won, bool) {
            result.ended = true;
            result.won = won;
          });
          onRestart = w->onRestartGameEvnet.Subscribe([&restarted](int) { restarted = true; });
        }
      }
      // Looked up at once when there is no father, and otherwise every 30 frames, so a newer one
      // is picked up even while the old handle still holds.
      if (!father || result.frames % 30 == 0)
        if (auto* f = engine.FindObjectOfType<hw::FatherGameControl>()) father = f->GetHandle<hw::FatherGameControl>();
      // Set again after every step, so a father found this frame is covered from the next one.
      if (auto* f = father.Get()) f->invincibility = true;
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.gameSeconds = engine.time().time();
  }
  fs::remove_all(dir);
  return result;
}

void BM_PlayDayHeadless(benchmark::State& state) {
  auto dir = hw::bench::ScratchDir("day");
  std::string assets = hw::bench::AssetsDir();
  if (!hw::bench::HasGameAssets(assets)) {
    state.SkipWithError("no game assets; set HW_ASSETS");
    return;
  }
  double game = 0;
  double wall = 0;
  std::int64_t frames = 0;
  int won = 0;
  int ended = 0;
  for (auto _ : state) {
    DayResult r = PlayDay(dir, assets);
    game += r.gameSeconds;
    wall += r.wallSeconds;
    frames += r.frames;
    won += r.won ? 1 : 0;
    ended += r.ended ? 1 : 0;
  }
  double runs = static_cast<double>(state.iterations());
  // Total over total, not the mean of each run's ratio, so longer runs weigh more; the counters
  // below are means per run, and two wins in three show as 0.67.
  state.counters["sim_s_per_wall_s"] = wall > 0 ? game / wall : 0;
  state.counters["sim_s"] = game / runs;
  state.counters["frames"] = static_cast<double>(frames) / runs;
  state.counters["ended"] = ended / runs;
  state.counters["won"] = won / runs;
}
BENCHMARK(BM_PlayDayHeadless)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
