#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/lib/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "foundation/boot/GameUpgrade.h"
#include "foundation/store/CacheStore.h"
#include "run/bomb/BoomManager.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/support/TestAssets.h"
#include "tutorial/control/TutorialControl.h"

namespace hw {
namespace {

// The lessons that open a later day, on a save that has reached it with the earlier
// tutorials done. Day 2 opens with the bomb lesson, whose bombs never run out while a nest of
// cars comes; a player who keeps bombing clears the road, the lesson is saved complete and the
// bombs are counted again.
class LevelLessonPlayTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::unique_ptr<app::GameApp> game;

  void SetUp() override { Seed(2); }
  void Seed(int day) {
    CacheStore::DeleteAll();
    // One folder per test: ctest runs them side by side.
    dir = std::filesystem::temp_directory_path() /
          (std::string("hw-play-lesson-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save");
    auto store = PreferenceStore::Open((dir / "save").string());
    ASSERT_TRUE(store);
    store->SetInt(GameUpgrade::kVersionKey, GameUpgrade::kCurrentVersion);
    store->SetInt(DayLevelMgr::kDayCountKey, day);
    store->SetInt(DayLevelMgr::kChosenDayKey, day);
    store->SetString("TutorialStoreData", R"({"_completeGuide":["BaseActionTutorial","GrandmaShopTutorial",)"
                                          R"("PlaneTutorial","EquipShopTutorial","BagTutorial"]})");
  }
  void TearDown() override {
    game.reset();
    CacheStore::DeleteAll();
    std::filesystem::remove_all(dir);
  }
  Engine& engine() { return game->engine(); }
  GameWorld* world() { return engine().FindObjectOfType<GameWorld>(); }
  TutorialControl* control() { return engine().FindObjectOfType<TutorialControl>(); }
  BoomManager* bombs() { return engine().FindObjectOfType<BoomManager>(true); }
  bool Running(const char* tutorial = "BoomTutorial") {
    TutorialControl* c = control();
    return c && c->curTutorialName() == std::optional<std::string>(tutorial);
  }
  void Launch() {
    app::AppOptions o;
    o.headless = true;
    o.seed = 5;
    o.assetsDir = test::AssetsDir();
    o.dataDir = (dir / "save").string();
    o.logLevel = "error";
    o.inputScript = (dir / "input.txt").string();
    std::ofstream(o.inputScript) << "# pressed by the test\n";
    game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Init());
  }
  // Space starts the chosen day from the start menu; true once the tutorial runs.
  bool StartDayUntil(const char* tutorial) {
    Input* input = engine().GetService<Input>();
    double lastPress = 4;
    double deadline = engine().time().time() + 60;
    while (engine().time().time() < deadline && !Running(tutorial)) {
      const double now = engine().time().time();
      if (world() && world()->state() == GameStateEnum::StartMenu && now - lastPress > 1) {
        input->QueueKey("Space", true);
        lastPress = now;
      } else if (now - lastPress > 0.1) {
        input->QueueKey("Space", false);
      }
      engine().Step();
    }
    input->QueueKey("Space", false);
    return Running(tutorial);
  }
};

TEST_F(LevelLessonPlayTest, DayTwoOpensWithEndlessBombsUntilTheNestIsCleared) {
  Launch();
  Input* input = engine().GetService<Input>();
  ASSERT_NE(input, nullptr);
  auto now = [&] { return engine().time().time(); };
  ASSERT_TRUE(StartDayUntil("BoomTutorial")) << "the bomb lesson starts with the day";
  ASSERT_EQ(world()->loadedSceneName(), "NightScene");
  // A failed lesson restarts the game, which replaces the level's controller.
  Handle<TutorialControl> lesson = control()->GetHandle<TutorialControl>();

  // Bomb whenever cars come; the stock is topped up whenever one or none is left.
  ChildPilot pilot;
  int bombsUsed = 0;
  int refills = 0;
  int leftAfterUse = BoomManager::kMaxBoom;
  ScopedConnection used = bombs()->OnBoomUse.Subscribe([&](int left) {
    ++bombsUsed;
    leftAfterUse = left;
  });
  double lastBomb = now();
  double deadline = now() + 90;
  while (now() < deadline && Running()) {
    pilot.Drive(engine(), *input);
    if (now() - lastBomb > 1) {
      input->QueueKey("L", true);
      lastBomb = now();
    } else if (now() - lastBomb > 0.1) {
      input->QueueKey("L", false);
    }
    engine().Step();
    // A bomb that left one or none is followed by a full stock in the same frame.
    if (leftAfterUse <= 1 && bombs()->boomNum() == BoomManager::kMaxBoom) ++refills;
    leftAfterUse = BoomManager::kMaxBoom;
  }
  pilot.ReleaseAll(*input);
  input->QueueKey("L", false);
  EXPECT_FALSE(Running()) << "the road was cleared within the time";
  EXPECT_TRUE(lesson) << "no failure restarted the level";
  EXPECT_GE(bombsUsed, 2);
  EXPECT_GE(refills, 1) << "the stock was topped up while the cars came";

  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_NE(saved->GetString("TutorialStoreData", "").find("BoomTutorial"), std::string::npos);

  // Off again: bombs used now stay used.
  bool refilled = false;
  deadline = now() + 8;
  while (now() < deadline && bombs()->boomNum() > 0) {
    if (now() - lastBomb > 1) {
      input->QueueKey("L", true);
      lastBomb = now();
    } else if (now() - lastBomb > 0.1) {
      input->QueueKey("L", false);
    }
    engine().Step();
    if (leftAfterUse <= 1 && bombs()->boomNum() == BoomManager::kMaxBoom) refilled = true;
    leftAfterUse = BoomManager::kMaxBoom;
  }
  EXPECT_FALSE(refilled);
  EXPECT_LT(bombs()->boomNum(), BoomManager::kMaxBoom);
}

// Day 6 opens in the ghost street: the story talks over its timeline, which shows the ghost
// for a while, and ends while the level still runs.
TEST_F(LevelLessonPlayTest, TheGhostStreetStoryShowsTheGhostAndEndsBeforeTheLevel) {
  Seed(6);
  Launch();
  ASSERT_TRUE(StartDayUntil("GhostStreetStory"));
  ASSERT_EQ(world()->loadedSceneName(), "GhostStreetScene");
  Handle<TutorialControl> story = control()->GetHandle<TutorialControl>();
  bool ghostSeen = false;
  ChildPilot pilot;
  Input* input = engine().GetService<Input>();
  const double deadline = engine().time().time() + 60;
  while (engine().time().time() < deadline && Running("GhostStreetStory")) {
    pilot.Drive(engine(), *input);
    engine().Step();
    ghostSeen = ghostSeen || engine().Find("GhostFigure") != nullptr;
  }
  EXPECT_FALSE(Running("GhostStreetStory"));
  EXPECT_TRUE(story) << "the level did not end under the story";
  EXPECT_TRUE(ghostSeen);
  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_NE(saved->GetString("TutorialStoreData", "").find("GhostStreetStory"), std::string::npos);
}

}  // namespace
}  // namespace hw
