#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "run/bomb/BoomManager.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/support/PlayFixture.h"
#include "tutorial/control/TutorialControl.h"
#include "tutorial/dialog/NPCDialog.h"

namespace hw {
namespace {

// The lessons that open a later day, on a save that has reached it with the earlier
// tutorials done. Day 2 opens with the bomb lesson, whose bombs never run out while a nest of
// cars comes; a player who keeps bombing clears the road, the lesson is saved complete and the
// bombs are counted again.
class LevelLessonPlayTest : public test::PlayFixture {
 protected:
  void SetUp() override { Seed(2); }
  void Seed(int day) {
    ClearCache();
    // One folder per test: ctest runs them side by side.
    MakeDir("hw-play-lesson-" + TestName());
    auto store = OpenSave();
    ASSERT_TRUE(store);
    store->SetInt(DayLevelMgr::kDayCountKey, day);
    store->SetInt(DayLevelMgr::kChosenDayKey, day);
    store->SetString("TutorialStoreData", test::LessonsDone({"BaseActionTutorial", "GrandmaShopTutorial",
                                                             "PlaneTutorial", "EquipShopTutorial", "BagTutorial"}));
  }
  TutorialControl* control() { return engine().FindObjectOfType<TutorialControl>(); }
  BoomManager* bombs() { return engine().FindObjectOfType<BoomManager>(true); }
  bool Running(const char* tutorial = "BoomTutorial") {
    TutorialControl* c = control();
    return c && c->curTutorialName() == std::optional<std::string>(tutorial);
  }
  void Launch() {
    app::AppOptions o = Options("# pressed by the test\n", 5);
    o.logLevel = "error";
    Open(o);
  }
  // Space starts the chosen day from the start menu; true once the tutorial runs.
  bool StartDayUntil(const char* tutorial) {
    test::KeyRepeat start("Space", 1, 4);
    double deadline = now() + 60;
    while (now() < deadline && !Running(tutorial)) {
      start.Frame(input(), now(), world() && world()->state() == GameStateEnum::StartMenu);
      engine().Step();
    }
    input().QueueKey("Space", false);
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
  test::KeyRepeat bomb("L", 1, now());
  double deadline = now() + 90;
  while (now() < deadline && Running()) {
    pilot.Drive(engine(), *input);
    bomb.Frame(*input, now());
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
    bomb.Frame(*input, now());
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

// A run lost under the story restarts the day at its start menu. The story waits there
// without a word and goes on from where it failed once the player starts the day again.
TEST_F(LevelLessonPlayTest, AStoryCutShortByALostRunWaitsForTheNextStart) {
  Seed(6);
  Launch();
  ASSERT_TRUE(StartDayUntil("GhostStreetStory"));
  // Nobody holds the father up: he falls, and the lost run restarts the game.
  ASSERT_TRUE(RunUntil(
      [&] {
        CountRestarts();
        return restarts == 1 && world() && world()->state() == GameStateEnum::StartMenu;
      },
      120));
  ASSERT_TRUE(WaitForStartMenu());
  Seconds(6);
  ASSERT_TRUE(Running("GhostStreetStory")) << "the story waits to be resumed";
  auto* box = engine().FindObjectOfType<NPCDialog>(true);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->hasShow()) << "no line over the start menu";

  test::KeyRepeat start("Space", 1, now());
  ASSERT_TRUE(RunUntil([&] { return world()->state() == GameStateEnum::Playing; }, 10,
                       [&] { start.Frame(input(), now(), world()->state() == GameStateEnum::StartMenu); }));
  input().QueueKey("Space", false);
  ChildPilot pilot;
  bool spoke = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        spoke = spoke || box->hasShow();
        return !Running("GhostStreetStory");
      },
      60, [&] { pilot.Drive(engine(), input()); }));
  EXPECT_TRUE(spoke) << "the resumed story talks on the road";
  EXPECT_EQ(restarts, 1);
  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_NE(saved->GetString("TutorialStoreData", "").find("GhostStreetStory"), std::string::npos);
}

}  // namespace
}  // namespace hw
