#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/store/CacheStore.h"
#include "run/event/GameEventMgr.h"
#include "run/tables/GameSetting.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"
#include "tests/support/TestAssets.h"
#include "tutorial/control/TutorialControl.h"
#include "tutorial/dialog/NPCDialog.h"

namespace hw {
namespace {

// Day 1 on a fresh save through the app, headless: the first tutorial plays, the level ends
// in its second scene (the debug key N), the reload resumes there, and the tutorial completes.
class TutorialPlayTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::unique_ptr<app::GameApp> game;
  Input* input = nullptr;
  int restarts = 0;
  int taps = 0;
  Handle<GameWorld> tracedWorld;
  ScopedConnection restartSeen;

  void SetUp() override {
    // A new process: no resume point left by an earlier test.
    CacheStore::DeleteAll();
    dir = std::filesystem::temp_directory_path() / "hw-play-tutorial";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    app::AppOptions o;
    o.headless = true;
    o.seed = 3;
    o.assetsDir = test::AssetsDir();
    o.dataDir = (dir / "save").string();
    o.logLevel = "warn";
    o.inputScript = (dir / "input.txt").string();
    std::ofstream(o.inputScript) << "5 press Space\n5.1 release Space\n";
    game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Init());
    input = engine().GetService<Input>();
  }
  void TearDown() override {
    restartSeen.Disconnect();
    game.reset();
    CacheStore::DeleteAll();
    std::filesystem::remove_all(dir);
  }

  Engine& engine() { return game->engine(); }
  TutorialControl* control() { return engine().FindObjectOfType<TutorialControl>(); }
  NPCDialog* box() { return engine().FindObjectOfType<NPCDialog>(); }
  GameWorld* world() { return engine().FindObjectOfType<GameWorld>(); }
  template <class T>
  T* Find() {
    return engine().FindObjectOfType<T>(true);
  }
  bool Running() {
    TutorialControl* c = control();
    return c && c->curTutorialName() == std::optional<std::string>("BaseActionTutorial");
  }

  // One frame; a player taps the speech box whenever it waits for a tap.
  void Frame() {
    NPCDialog* b = box();
    if (b && b->dialogState() == DailogStateEnum::WaitClick) {
      input->QueuePointer(7, PointerPhase::Down, {640, 360});
      input->QueuePointer(7, PointerPhase::Up, {640, 360});
      ++taps;
    }
    engine().Step();
    GameWorld* w = world();
    if (w && tracedWorld.Get() != w) {
      tracedWorld = w->GetHandle<GameWorld>();
      restartSeen = w->onRestartGameEvnet.Subscribe([this](int) { ++restarts; });
    }
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    double end = engine().time().time() + seconds;
    while (engine().time().time() < end) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  void PressKey(const char* key) {
    input->QueueKey(key, true);
    Frame();
    input->QueueKey(key, false);
    Frame();
  }
};

TEST_F(TutorialPlayTest, TheFirstTutorialFailsInItsSecondSceneResumesThereAndCompletes) {
  ASSERT_TRUE(RunUntil([&] { return Running(); }, 20));
  // Before any line is said the road is quiet and drops no caps.
  EXPECT_FALSE(Find<GameSetting>()->bottleCapSwitch);
  EXPECT_FALSE(Find<GameEventMgr>()->eventSwitch);
  ASSERT_TRUE(RunUntil([&] { return box() && box()->dialogState() == DailogStateEnum::Talking; }, 10));
  EXPECT_TRUE(box()->hasShow());
  EXPECT_EQ(box()->dialogValue(), i18nUtil::GetText("tutorial/base/intro1"));

  // The player taps through the opening lines into the second scene.
  ASSERT_TRUE(RunUntil([&] { return Running() && control()->tutorialIndex() == 2; }, 30));
  EXPECT_GE(taps, 2);
  EXPECT_EQ(world()->state(), GameStateEnum::Playing);
  EXPECT_EQ(restarts, 0);
  PressKey("N");
  ASSERT_TRUE(RunUntil([&] { return restarts == 1; }, 2));

  // The reloaded level resumes at once: no start key, no cut-scene, the restart lines.
  ASSERT_TRUE(RunUntil([&] { return Running() && world() && world()->state() == GameStateEnum::Playing; }, 10));
  EXPECT_EQ(control()->tutorialIndex(), 2);
  auto* ui = Find<UIControl>();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->startUI.Get()->activeSelf());
  EXPECT_TRUE(ui->playControlHolder.Get()->activeSelf());
  EXPECT_FALSE(Find<GameSetting>()->bottleCapSwitch);
  ASSERT_TRUE(RunUntil([&] { return box() && box()->dialogValue() == i18nUtil::GetText("tutorial/base/again"); }, 10));

  ASSERT_TRUE(RunUntil([&] { return !Running(); }, 60));
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Find<UIControl>()->dayUIOpenCount(), 1);
  EXPECT_TRUE(Find<GameSetting>()->bottleCapSwitch);
  EXPECT_TRUE(Find<GameEventMgr>()->eventSwitch);

  game.reset();
  // The analytics lines of the run, in order: the resumed run sends no level start.
  std::vector<std::string> events;
  std::ifstream lines(dir / "save" / "analytics.jsonl");
  for (std::string line; std::getline(lines, line);) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || j.value("call", "") != "event") continue;
    std::string name = j.value("name", "");
    const auto& a = j["attributes"];
    if (name == "TuitionDeath") name += ":" + a.value("step", "") + ":" + a.value("id", "");
    if (name == "StartTutorial" || name == "FinishTuition") name += ":" + a.value("tutorial", "");
    if (name.rfind("StartTutorial", 0) == 0 || name.rfind("TuitionDeath", 0) == 0 ||
        name.rfind("FinishTuition", 0) == 0 || name == "StartLevel")
      events.push_back(name);
  }
  // The tutorial starts as the level is about to, before the world's start.
  EXPECT_EQ(events,
            (std::vector<std::string>{"StartTutorial:BaseActionTutorial", "StartLevel",
                                      "TuitionDeath:1:BaseActionTutorial-1", "FinishTuition:BaseActionTutorial"}));
  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_EQ(saved->GetString("TutorialStoreData", ""), R"({"_completeGuide":["BaseActionTutorial"]})");
  EXPECT_EQ(saved->GetInt("CacheTutorialStoreRecurIndex", -1), 2);
}

}  // namespace
}  // namespace hw
