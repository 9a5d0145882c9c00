/*
 * Runs the level flow in a booted run and checks the order of its notices: start, end, shop,
 * background pause, revive and restart. Tests record the trace length before an action and compare
 * the lines added after it, so earlier boot output does not matter. Cut-scenes are replaced by a
 * director that finishes when a test raises its event, which exposes the state between request and
 * completion. Boot must come before level() or world() is used. The game mode manager is tested
 * alone at the end.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "run/level/IRecoverableDirector.h"
#include "tests/run/world/RunFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;

// A cut-scene that reports only when the test says so.
class ManualDirector : public Component, public IRecoverableDirector {
 public:
  // Play and Recover merely count; raising onPlayed or onRecovered is what lets the level
  // continue.
  int plays = 0;
  int recovers = 0;
  void Play() override { ++plays; }
  void Recover() override { ++recovers; }
};

class LevelControlTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    // Set before the tests call Boot, so the run is built from this one day of two levels.
    days->days = {Day(1, {Entry("GhostStreetScene", 1), Entry("ForestScene", 1)})};
  }
  // Puts the director on the level's own object, so the run must have been booted first.
  ManualDirector* AddDirector() { return level()->gameObject().AddComponent<ManualDirector>(); }
};

TEST_F(LevelControlTest, AtTheStartMenuTheLevelWaitsUnlessItStartsByItself) {
  Boot();
  EXPECT_FALSE(t.Has("levelPending:GhostStreetScene"));
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);

  auto* lone = engine.CreateGameObject("Auto")->AddComponent<LevelControl>();
  // Set before the component's first frame, since it is read when the control starts.
  lone->autoStart = true;
  int started = 0;
  auto c = lone->onStartLevelEvent.Subscribe([&] { ++started; });
  Frames(1);
  EXPECT_EQ(started, 1);
}

TEST_F(LevelControlTest, TheStartCutSceneComesBeforeTheRunStartsAndTheRunStartsOnce) {
  Boot();
  ManualDirector* director = AddDirector();
  level()->startDirector = director->GetHandle<ILevelDirector>();
  std::size_t from = t.lines.size();
  level()->StartLevel();
  EXPECT_EQ(director->plays, 1);
  // While the cut-scene plays, the level is announced as pending but the world has not started.
  EXPECT_THAT(TraceFrom(from), ElementsAre("levelPending:GhostStreetScene"));
  director->onPlayed.Raise();
  director->onPlayed.Raise();  // a stray second notice starts nothing
  EXPECT_THAT(TraceFrom(from), ElementsAre("levelPending:GhostStreetScene", "before:1:Prepare", "speed:2",
                                           "start:1:Playing", "levelStart:GhostStreetScene"));
  // Without a director the next start goes through within the call.
  level()->startDirector = {};
  level()->StartLevel();
  // The first start wrote five lines, so this looks past them. The second start adds its pending
  // and start notices but not the world's before, speed and start lines, because the run is
  // already going.
  EXPECT_THAT(TraceFrom(from + 5), ElementsAre("levelPending:GhostStreetScene", "levelStart:GhostStreetScene"));
}

TEST_F(LevelControlTest, AGhostStreetLevelUnlocksTheMoonBeforeItStarts) {
  Boot();
  // The unlock is already there after booting, while the world is still in the start menu and no
  // level has started.
  EXPECT_TRUE(directory->IsUnlocked(DirectoryEnum::Moon));
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);
}

TEST_F(LevelControlTest, EndingTheLevelDoesItsWorkInTheSameFrameAndOnce) {
  Boot();
  level()->StartLevel();
  // Puts a non-default mode in place, so that the return to Normal below is a visible effect of
  // ending the level.
  gameMode->SetGameMode(GameModeEnum::Sprint);
  std::size_t from = t.lines.size();
  level()->EndLevel(true);
  EXPECT_EQ(levelEndBuffRemovals, 1);
  EXPECT_EQ(gameMode->GetCurrencyGameMode(), GameModeEnum::Normal);
  EXPECT_EQ(world()->level(), 2);
  // The second call passes the opposite result and must change nothing; the trace is compared
  // after it, so an extra line would fail.
  level()->EndLevel(false);
  EXPECT_THAT(TraceFrom(from), ElementsAre("levelEnd:GhostStreetScene:1", "pass:GhostStreet"));
  EXPECT_EQ(levelEndBuffRemovals, 1);
}

TEST_F(LevelControlTest, TheShopRaisesItsNoticesAroundTheCutScene) {
  Boot();
  ManualDirector* shop = AddDirector();
  level()->shopDirector = shop->GetHandle<IRecoverableDirector>();
  std::vector<std::string> seen;
  // Declared after `seen`, so it is destroyed first and disconnects the handlers before the vector
  // they write to is gone.
  ConnectionBag bag;
  bag += level()->onEnterShopEvent.Subscribe([&] { seen.push_back("enter:" + std::to_string(level()->inShop)); });
  bag += level()->onLeaveShopEvent.Subscribe([&] { seen.push_back("leave"); });
  bag += level()->onLeaveShopFinishEvent.Subscribe([&] { seen.push_back("left:" + std::to_string(level()->inShop)); });
  level()->EnterShop();
  // Asking for the shop only starts the cut-scene; the enter notice waits until it has played.
  EXPECT_TRUE(seen.empty());
  shop->onPlayed.Raise();
  EXPECT_TRUE(level()->inShop);
  level()->LeaveShop();
  EXPECT_EQ(shop->recovers, 1);
  shop->onRecovered.Raise();
  // The digits are inShop as the handlers saw it. It is still false during the enter notice and
  // still true during the final leave notice, so it changes after the subscribers have run.
  EXPECT_THAT(seen, ElementsAre("enter:0", "leave", "left:1"));
  EXPECT_FALSE(level()->inShop);
  // No hidden-NPC director in this level: nothing happens.
  level()->EnterHideNpc();
  level()->LeaveHideNpc();
}

// One starting situation for the background test, with the number of times the pause screen should
// have opened.
struct PauseCase {
  const char* name;
  bool playing;
  bool adShowing;
  bool paused;
  int opens;
};

class BackgroundPause : public LevelControlTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(BackgroundPause, OpensThePauseScreenOnlyDuringPlay) {
  Boot();
  level()->StartLevel();
  if (!GetParam().playing) world()->EndGame(false);
  ad->playing = GetParam().adShowing;
  if (GetParam().paused) world()->PauseGame();
  // Sends the app to the background and back; the count covers both calls, so one round trip opens
  // the screen at most once.
  level()->OnApplicationPause(true);
  level()->OnApplicationPause(false);
  EXPECT_EQ(engine.FindObjectOfType<UIControl>()->pauseOpenCount(), GetParam().opens);
}

// A running game gives one opening. An ended game, a showing advertisement or an existing pause
// gives none. The name function turns the case labels into test names, which may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, BackgroundPause,
                         ::testing::Values(PauseCase{"Playing", true, false, false, 1},
                                           PauseCase{"EndScreenUp", false, false, false, 0},
                                           PauseCase{"AdShowing", true, true, false, 0},
                                           PauseCase{"AlreadyPaused", true, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControlTest, ReviveGoesThroughTheWorldAndThenTellsTheLevel) {
  Boot();
  level()->StartLevel();
  world()->EndGame(false);
  // Starts at End, so the check fails if the notice never comes as well as if it comes before the
  // world is playing again.
  GameStateEnum seen = GameStateEnum::End;
  auto c = level()->onResurgenceEvent.Subscribe([&] { seen = world()->state(); });
  level()->ResurgenceGame(false);
  EXPECT_EQ(seen, GameStateEnum::Playing);
}

TEST_F(LevelControlTest, TheRestartKeyRestartsInAnyState) {
  // Installed before booting, so the input service exists when the run's objects start.
  Input& input = Input::Install(engine);
  Boot();
  input.QueueKey("R", true);
  Frames(1);
  EXPECT_TRUE(t.Has("restart:1"));
  Frames(3);
  // The first build came from booting and the second from the restart, which finishes some frames
  // after the key.
  EXPECT_EQ(systemBuilds, 2);
}

TEST(GameModeMgrTest, RaisesOnlyOnARealChange) {
  GameModeMgr mgr;
  std::vector<std::pair<GameModeEnum, GameModeEnum>> changes;
  auto c = mgr.OnGameModeChange().Subscribe([&](GameModeEnum a, GameModeEnum b) { changes.emplace_back(a, b); });
  // The manager starts in Normal, so this is no change and raises nothing; neither does the
  // repeated Sprint below.
  mgr.SetGameMode(GameModeEnum::Normal);
  mgr.SetGameMode(GameModeEnum::Sprint);
  mgr.SetGameMode(GameModeEnum::Sprint);
  EXPECT_THAT(changes, ElementsAre(std::pair{GameModeEnum::Normal, GameModeEnum::Sprint}));
  EXPECT_EQ(mgr.GetCurrencyGameMode(), GameModeEnum::Sprint);
}

}  // namespace
}  // namespace hw::test
