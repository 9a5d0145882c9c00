/*
 * Tests the start screen on a booted world: how a key or button release leads to one level start,
 * when its numbers are read, and what it does if the level is already running. The fixture boots
 * first and counts start events through a scoped subscription. Each test then calls Build itself,
 * so it decides what has happened before the screen exists. Frames and Seconds drive the engine,
 * so animations progress only when a test asks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/store/LocalStore.h"
#include "progression/screens/StartUI.h"
#include "run/coin/CoinManager.h"
#include "tests/run/ui/ScreenTestKit.h"

namespace hw::test {
namespace {

class StartUITest : public ScreenFixture {
 protected:
  StartUI* start = nullptr;
  Text* record = nullptr;
  Text* caps = nullptr;
  CoinManager* coins = nullptr;
  int levelStarts = 0;
  ScopedConnection sub;

  void SetUp() override {
    ScreenFixture::SetUp();
    days->days = {Day(1, {Entry("MainScene", 1)})};
    Boot();
    coins = world()->gameObject().AddComponent<CoinManager>();
    sub = level()->onPendingStartLevelEvent.Subscribe([this] { ++levelStarts; });
  }
  void Build() {
    // The record and caps labels are children of the screen's object. The screen receives handles,
    // and its collaborators are set before the test runs another frame.
    GameObject* g = engine.CreateGameObject("StartUI");
    start = g->AddComponent<StartUI>();
    start->startBtn = MakeStartButton(*g, "StartBtn")->GetHandle<StartButton>();
    GameObject* r = engine.CreateGameObject("Record", &g->transform());
    record = r->AddComponent<Text>();
    GameObject* c = engine.CreateGameObject("Caps", &g->transform());
    caps = c->AddComponent<Text>();
    start->highestWalkRecord = r->GetHandle();
    start->bottleCapNum = c->GetHandle();
    start->coinManager = coins->GetHandle<CoinManager>();
    start->SetCollaborators(level()->GetHandle<LevelControl>(), {}, world()->GetHandle<GameWorld>());
  }
};

TEST_F(StartUITest, ASpaceReleaseWithoutAPressStartsTheLevelOnceAtTheEndOfTheReleaseAnimation) {
  // Space goes down before the start screen exists; only its release reaches the screen.
  Input& input = Input::Install(engine);
  input.QueueKey("Space", true);
  Frames(1);
  Build();
  Frames(1);
  input.QueueKey("Space", false);
  Frames(1);
  Seconds(0.1);
  EXPECT_EQ(levelStarts, 0) << "the release animation plays first";
  // The start has not happened 0.1 s into the release animation but has by 0.3 s, so the
  // animation's end lies between the two checks.
  Seconds(0.2);
  EXPECT_EQ(levelStarts, 1);
  EXPECT_EQ(world()->state(), GameStateEnum::Playing);
  // A second release while the screen hides starts nothing.
  Tap(*start->startBtn.Get());
  Seconds(0.5);
  EXPECT_EQ(levelStarts, 1);
  EXPECT_FALSE(start->gameObject().activeSelf());
}

TEST_F(StartUITest, TheRecordAndCapsAreReadAgainAtEveryShow) {
  Build();
  Frames(1);
  EXPECT_EQ(record->text(), "ui/meterRecord");
  EXPECT_EQ(caps->text(), "0");
  // The bank changes while the screen is up. The label is checked only after Hide and Show, so the
  // test asks for nothing about live updates.
  coins->changeSumCoin(25);
  start->Hide(true);
  start->Show(true);
  EXPECT_EQ(caps->text(), std::to_string(coins->getSumCoin()));
}

TEST_F(StartUITest, ALevelLoadedAfterTheStartMenuHidesItsStartScreenAtOnce) {
  // This start already raises the event once, so a count of 1 at the end proves that the screen
  // did not start the level again.
  level()->StartLevel();
  Build();
  Frames(1);
  EXPECT_FALSE(start->gameObject().activeSelf());
  EXPECT_EQ(levelStarts, 1);
}

}  // namespace
}  // namespace hw::test
