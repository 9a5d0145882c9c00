#pragma once
// The whole game through the app, headless, on a folder of the test's own: what the play tests
// share to seed a save, open the game on it, run its frames and act through its input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/boot/GameUpgrade.h"
#include "foundation/store/CacheStore.h"
#include "foundation/store/LocalStore.h"
#include "progression/screens/StartUI.h"
#include "run/world/GameWorld.h"
#include "tests/support/TestAssets.h"

namespace hw::test {

// The tutorial record's value with these lessons complete, as the tutorial manager saves it.
inline std::string LessonsDone(const std::vector<std::string_view>& lessons) {
  std::string value = R"({"_completeGuide":[)";
  for (std::string_view lesson : lessons) {
    if (value.back() != '[') value += ',';
    value += '"';
    value += lesson;
    value += '"';
  }
  return value + "]}";
}

// Every lesson a save can hold as done.
inline std::string EveryLessonDone() {
  return LessonsDone({"BaseActionTutorial", "GrandmaShopTutorial", "PlaneTutorial", "BoomTutorial", "EquipShopTutorial",
                      "BagTutorial", "GhostStreetStory"});
}

// A save on which every tutorial is complete: for plays that a new player's lessons would
// hold up (the lessons wait for taps the road pilot does not make).
inline void SeedTutorialsDone(const std::filesystem::path& saveDir) {
  std::filesystem::create_directories(saveDir);
  auto store = PreferenceStore::Open(saveDir.string());
  if (!store) return;
  // A save without its version is reset as an old one.
  if (!store->HasKey(GameUpgrade::kVersionKey)) store->SetInt(GameUpgrade::kVersionKey, GameUpgrade::kCurrentVersion);
  store->SetString("TutorialStoreData", EveryLessonDone());
}

// A key pressed again each time `every` seconds have passed since the last press (while the
// press is wanted), and let go 0.1 s after it.
class KeyRepeat {
 public:
  KeyRepeat(const char* key, double every, double lastPress) : key_(key), every_(every), last_(lastPress) {}
  // Queues this frame's change; call before the engine's step.
  void Frame(Input& input, double now, bool wanted = true) {
    if (wanted && now - last_ > every_) {
      input.QueueKey(key_, true);
      last_ = now;
    } else if (now - last_ > 0.1) {
      input.QueueKey(key_, false);
    }
  }

 private:
  const char* key_;
  double every_;
  double last_;
};

class PlayFixture : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::unique_ptr<app::GameApp> game;
  // The world's restarts, counted by CountRestarts.
  int restarts = 0;
  // Frames given to each tap to act on it.
  int tapFrames = 0;

  // An empty folder of the test's own under the temp folder. The process id keeps two
  // checkouts running the play tests at once out of each other's save.
  void MakeDir(const std::string& name) {
    dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  // The running test's name, for a folder per test: ctest runs them side by side.
  static std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  // A new process holds no resume point left by an earlier test; the cache is emptied again at
  // the end.
  void ClearCache() {
    CacheStore::DeleteAll();
    clearsCache_ = true;
  }
  void TearDown() override {
    CloseGame();
    if (clearsCache_) CacheStore::DeleteAll();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path SavePath() const { return dir / "save"; }
  // The save, opened to seed it before the game opens it, with this build's version: a save
  // without one is reset as an old one.
  std::shared_ptr<PreferenceStore> OpenSave() const {
    std::filesystem::create_directories(SavePath());
    auto save = PreferenceStore::Open(SavePath().string());
    if (save) save->SetInt(GameUpgrade::kVersionKey, GameUpgrade::kCurrentVersion);
    return save;
  }
  // The save seeded through the game's own store: its version, then `writes`.
  void SeedThroughLocalStore(const std::function<void()>& writes) {
    LocalStore::SetStore(PreferenceStore::Open(SavePath().string()));
    LocalStore::SetInt(GameUpgrade::kVersionKey, GameUpgrade::kCurrentVersion);
    writes();
    LocalStore::SetStore(nullptr);
  }
  void SeedTutorialsDone() const { test::SeedTutorialsDone(SavePath()); }

  // Headless on this test's save, logging warnings; a script, when given, is written to
  // input.txt and played as the input.
  app::AppOptions Options(const std::string& script, std::uint64_t seed) const {
    app::AppOptions o;
    o.headless = true;
    o.seed = seed;
    o.assetsDir = AssetsDir();
    o.dataDir = SavePath().string();
    o.logLevel = "warn";
    if (!script.empty()) {
      o.inputScript = (dir / "input.txt").string();
      std::ofstream(o.inputScript) << script;
    }
    return o;
  }
  // The game on these options, through its start-up.
  void Open(const app::AppOptions& options) {
    game = std::make_unique<app::GameApp>(options);
    ASSERT_TRUE(game->Init());
  }
  // Lets go of the world before the game goes.
  void CloseGame() {
    restartSeen_.Disconnect();
    game.reset();
  }

  Engine& engine() { return game->engine(); }
  Input& input() { return *engine().GetService<Input>(); }
  double now() { return engine().time().time(); }
  GameWorld* world() { return engine().FindObjectOfType<GameWorld>(); }
  template <class T>
  T* Find() {
    return engine().FindObjectOfType<T>(true);
  }
  static bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }
  static bool Shown(const Component* c) { return c && c->gameObject().activeInHierarchy(); }
  template <class C>
  static bool Shown(const Handle<C>& c) {
    return Shown(c.Get());
  }

  // One frame of the game; a test that plays or watches each frame puts that here.
  virtual void Frame() { engine().Step(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until the condition holds, `each` before every frame; false when maxSeconds of game
  // time pass first.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds, const std::function<void()>& each = {}) {
    double end = now() + maxSeconds;
    while (now() < end) {
      if (each) each();
      Frame();
      if (done()) return true;
    }
    return false;
  }
  void Seconds(double s) {
    RunUntil([] { return false; }, s);
  }
  // Follows the world's restarts; "SystemScene" makes a new world at each, so call it after
  // each frame.
  void CountRestarts() {
    GameWorld* w = world();
    if (!w || restartWorld_.Get() == w) return;
    restartWorld_ = w->GetHandle<GameWorld>();
    restartSeen_ = w->onRestartGameEvnet.Subscribe([this](int) { ++restarts; });
  }
  // Frames until the first level waits at the start menu with its start screen up.
  bool WaitForStartMenu() {
    return RunUntil([&] { return Shown(Find<StartUI>()) && world() && world()->state() == GameStateEnum::StartMenu; },
                    30);
  }

  // A key pressed for one frame and let go for the next.
  void PressKey(const char* key) {
    input().QueueKey(key, true);
    Frame();
    input().QueueKey(key, false);
    Frame();
  }
  static Vec2 Middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  // A tap (down and up) at a point, as a finger or the mouse gives it.
  void TapAt(Vec2 at) {
    input().QueuePointer(kTapPointer, PointerPhase::Down, at);
    input().QueuePointer(kTapPointer, PointerPhase::Up, at);
  }
  // A tap at the middle of a widget, then tapFrames frames.
  void Tap(GameObject& widget) {
    auto* rect = widget.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << widget.name();
    TapAt(Middle(rect->ScreenRect()));
    Frames(tapFrames);
  }
  template <class C>
  void Tap(const Handle<C>& c) {
    ASSERT_TRUE(c.Get());
    Tap(c.Get()->gameObject());
  }
  static constexpr int kTapPointer = 7;

 private:
  bool clearsCache_ = false;
  Handle<GameWorld> restartWorld_;
  ScopedConnection restartSeen_;
};

}  // namespace hw::test
