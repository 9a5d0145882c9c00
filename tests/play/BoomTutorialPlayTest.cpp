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

// Day 2 on a save that has won day 1 with the earlier tutorials done: the first level opens
// with the bomb lesson, whose bombs never run out while a nest of cars comes; a player who
// keeps bombing clears the road, the lesson is saved complete and the bombs are counted again.
class BoomTutorialPlayTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::unique_ptr<app::GameApp> game;

  void SetUp() override {
    CacheStore::DeleteAll();
    dir = std::filesystem::temp_directory_path() / "hw-play-boom-tutorial";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save");
    auto store = PreferenceStore::Open((dir / "save").string());
    ASSERT_TRUE(store);
    store->SetInt(GameUpgrade::kVersionKey, GameUpgrade::kCurrentVersion);
    store->SetInt(DayLevelMgr::kDayCountKey, 2);
    store->SetInt(DayLevelMgr::kChosenDayKey, 2);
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
  bool Running() {
    TutorialControl* c = control();
    return c && c->curTutorialName() == std::optional<std::string>("BoomTutorial");
  }
};

TEST_F(BoomTutorialPlayTest, DayTwoOpensWithEndlessBombsUntilTheNestIsCleared) {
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
  Input* input = engine().GetService<Input>();
  ASSERT_NE(input, nullptr);
  auto now = [&] { return engine().time().time(); };

  // Space starts the day from the start menu.
  double lastPress = 4;
  double deadline = now() + 60;
  while (now() < deadline && !Running()) {
    if (world() && world()->state() == GameStateEnum::StartMenu && now() - lastPress > 1) {
      input->QueueKey("Space", true);
      lastPress = now();
    } else if (now() - lastPress > 0.1) {
      input->QueueKey("Space", false);
    }
    engine().Step();
  }
  ASSERT_TRUE(Running()) << "the bomb lesson starts with the day";
  ASSERT_EQ(world()->loadedSceneName(), "NightScene");
  input->QueueKey("Space", false);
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
  deadline = now() + 90;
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

}  // namespace
}  // namespace hw
