/*
 * Checks the rules GameWorld keeps for its run state, speed level, pause, revive ads, level rooms
 * and time stamps. Most tests boot a short day, drive the world and the level by direct calls, and
 * judge the result by the world's state and by lines in the fixture's trace. In an "end" line the
 * middle number is 1 for a win and 0 for a defeat. Tests that need another day replace it before
 * Boot, and the last two tests use static functions without any fixture.
 */
#include <gmock/gmock.h>

#include "tests/run/world/RunFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;

class GameWorldTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    days->days = {Day(1, {Entry("NightScene", 1), Entry("ForestScene", 1)})};
  }
  // Boots, starts the run from the start screen and returns the trace index after it.
  std::size_t Play() {
    Boot();
    level()->StartLevel();
    return t.lines.size();
  }
  // Counts lines equal to the whole text, starting at trace index from, which must not exceed the
  // trace's size. Passing the size taken before a step leaves out everything logged earlier.
  int Count(const std::string& line, std::size_t from = 0) const {
    return static_cast<int>(std::count(t.lines.begin() + static_cast<long>(from), t.lines.end(), line));
  }
};

TEST_F(GameWorldTest, StartOnlyFromTheStartMenuAndEndOnlyWhilePlaying) {
  Boot();
  GameWorld* w = world();
  // Nothing is running yet, so the call must be ignored and the start menu kept.
  w->EndGame(true);
  EXPECT_EQ(w->state(), GameStateEnum::StartMenu);
  w->StartGame();
  EXPECT_EQ(w->state(), GameStateEnum::Playing);
  // A second start while Playing must raise no second event, hence the count of 1 below.
  w->StartGame();
  EXPECT_EQ(Count("start:1:Playing"), 1);
  w->EndGame(false);
  EXPECT_EQ(w->state(), GameStateEnum::End);
  EXPECT_FALSE(w->victory());
  // The run has already ended in defeat; a late win must neither raise another end event nor turn
  // the result around.
  w->EndGame(true);
  EXPECT_EQ(Count("end:1:0:1"), 1);
  EXPECT_FALSE(t.Has("end:1:1:1"));
  // A free revive returns to Playing but leaves resurgenceCount at 0.
  w->ResurgenceGame(false);
  EXPECT_EQ(w->state(), GameStateEnum::Playing);
  EXPECT_EQ(w->resurgenceCount(), 0);
}

TEST_F(GameWorldTest, TheWindowMayRestInTheMenuAndAtTheEndButNeverWhilePlaying) {
  Boot();
  GameWorld* w = world();
  EXPECT_EQ(engine.restFrameRate(), GameWorld::kRestFrameRate);
  w->StartGame();
  // A rest rate of 0 is what the world sets for the time it is Playing; the menu and the end put
  // kRestFrameRate back.
  EXPECT_EQ(engine.restFrameRate(), 0);
  w->EndGame(false);
  EXPECT_EQ(engine.restFrameRate(), GameWorld::kRestFrameRate);
  w->ResurgenceGame(false);
  EXPECT_EQ(engine.restFrameRate(), 0);
  // Resting only saves work if its rate lies below the normal target.
  EXPECT_LT(GameWorld::kRestFrameRate, GameWorld::kTargetFrameRate);
}

TEST_F(GameWorldTest, SpeedLevelRaisesOnEveryAssignmentAndAdditionWaitsForTheTuning) {
  Boot();
  GameWorld* w = world();
  EXPECT_EQ(w->speedLevel(), 2);  // 2.7 truncated
  // Still zero although the speed level is 2, because the run has not been started.
  EXPECT_FLOAT_EQ(w->levelSpeedAddtion(), 0.0f);
  std::size_t from = t.lines.size();
  // Assigning the value it already has still raises the event, so two calls give two "speed:2"
  // lines.
  w->SetSpeedLevel(2);
  w->SetSpeedLevel(2);
  EXPECT_EQ(Count("speed:2", from), 2);
  level()->StartLevel();
  // 0.5 at speed level 2 and 1.0 at level 4 both fit an addition of 0.25 per level.
  EXPECT_FLOAT_EQ(w->levelSpeedAddtion(), 0.5f);
  w->SetSpeedLevel(4);
  EXPECT_FLOAT_EQ(w->levelSpeedAddtion(), 1.0f);
}

TEST_F(GameWorldTest, AfterAnAdPaidReviveEveryEndWaitsForTheReviveAdOnce) {
  Play();
  GameWorld* w = world();
  w->EndGame(false);
  EXPECT_EQ(Count("end:1:0:1"), 1);  // no ad-paid revive yet: at once
  EXPECT_TRUE(ad->played.empty());

  // A revive with true requests the next revive ad straight away, and from now on an end has to
  // wait for that ad.
  level()->ResurgenceGame(true);
  EXPECT_THAT(ad->loaded, ElementsAre(ADPlacementEnum::ResurgenceAD));
  EXPECT_EQ(w->state(), GameStateEnum::Playing);
  w->EndGame(false);
  EXPECT_THAT(ad->played, ElementsAre(ADPlacementEnum::ResurgenceAD));
  // Still the one line from the first defeat: the ad is playing and the end event is held back.
  EXPECT_EQ(Count("end:1:0:1"), 1);
  ad->Finish(ADPlacementEnum::RewardAD, true);  // another placement
  EXPECT_EQ(Count("end:1:0:1"), 1);
  ad->Finish(ADPlacementEnum::ResurgenceAD, false);  // skipped still ends the run
  ad->Finish(ADPlacementEnum::ResurgenceAD, true);   // a late second finish
  // Only the first matching finish released the held end, taking the count from 1 to 2; the late
  // one found nothing waiting.
  EXPECT_EQ(Count("end:1:0:1"), 2);

  // A free revive in between still makes the next end wait for the ad.
  w->ResurgenceGame(false);
  w->EndGame(false);
  EXPECT_EQ(ad->played.size(), 2u);
  EXPECT_EQ(Count("end:1:0:1"), 2);
  // The fake turns this into a finish of the last played placement with validity false, so a
  // failed ad also releases the end and the count reaches 3.
  ad->PlayADError();
  EXPECT_EQ(Count("end:1:0:1"), 3);
}

TEST_F(GameWorldTest, AReviveAdFinishingWhileNotWaitingEndsNothing) {
  Play();
  level()->ResurgenceGame(true);
  // The run is Playing and no end is held back, so this finish has nothing to release.
  ad->Finish(ADPlacementEnum::ResurgenceAD, true);
  // This only begins the wait for the ad, so the trace must hold no end line up to the last check.
  world()->EndGame(false);
  // Revived before the ad finished: the wait is over and a late finish ends nothing.
  world()->ResurgenceGame(false);
  ad->Finish(ADPlacementEnum::ResurgenceAD, true);
  EXPECT_FALSE(t.Has("end:1:0:1"));
  EXPECT_EQ(world()->state(), GameStateEnum::Playing);
}

TEST_F(GameWorldTest, PauseIsATimeScaleOfZeroAndRestartResetsIt) {
  Play();
  GameWorld* w = world();
  w->PauseGame();
  EXPECT_TRUE(w->IsPauseGame());
  w->ContinueGame();
  EXPECT_FALSE(w->IsPauseGame());
  w->PauseGame();
  w->RestartGame();
  // Restarted while paused: without the reset the new run would begin with time standing still.
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(GameWorldTest, CurrentLevelRoomIsGuarded) {
  Boot();
  GameWorld* w = world();
  // An assertion, because the next line dereferences the result.
  ASSERT_TRUE(w->GetCurLevelRoomInfo());
  EXPECT_EQ(w->GetCurLevelRoomInfo()->sceneName, "NightScene");
  EXPECT_EQ(level()->getCurrLevelRoom()->level, 1);
  // With no rooms left the current level number points at nothing, and both getters must return an
  // empty result instead of reading past the list.
  w->levelRooms.clear();
  EXPECT_FALSE(w->GetCurLevelRoomInfo());
  EXPECT_FALSE(w->getCurrLevelRoom());
}

TEST_F(GameWorldTest, ARandomFirstLevelKeepsTheLoadedSceneAndIsUnloadedByIt) {
  days->days = {Day(1, {Entry("Random", 1, true), Entry("ForestScene", 1)})};
  // Two unlocked scene types give the random entry two possible results, which the search for a
  // differing seed needs.
  unlocks->Unlock(SceneType::Night);
  unlocks->Unlock(SceneType::DayTime);
  Boot();
  std::string loaded = world()->loadedSceneName();
  ASSERT_TRUE(loaded == "NightScene" || loaded == "DayTimeScene") << loaded;
  // Draw until the new sequence would name the other scene for level 1.
  // Seed so that the sequence taken anew at the start names the other scene for level 1.
  bool differs = false;
  // Taking a sequence uses up random numbers, so a seed that fits is set a second time; StartLevel
  // then draws the same sequence that was just tested.
  for (std::uint64_t seed = 0; seed < 50 && !differs; ++seed) {
    engine.random().Seed(seed);
    differs = dayMgr()->GetLevelSeqByConfig()[0].sceneName != loaded;
    if (differs) engine.random().Seed(seed);
  }
  // Without a differing draw the checks below would pass even if the loaded scene were not kept.
  ASSERT_TRUE(differs);
  level()->StartLevel();
  // The new sequence names the other scene for level 1, yet the room must keep the loaded one,
  // since its name is needed to unload it later.
  EXPECT_EQ(world()->levelRooms[0].sceneName, loaded);
  level()->EndLevel(true);
  Frames(4);
  EXPECT_TRUE(t.Has("unloaded:" + loaded));
  EXPECT_THAT(LoadedNames(), ElementsAre("SystemScene", "ForestScene"));
}

TEST_F(GameWorldTest, ADayWithoutLevelsLoadsNothingAndDoesNotReloadInALoop) {
  days->days = {Day(1, {})};
  Boot(6);
  // A single build shows that a day without levels is not treated like a finished day, which would
  // load "SystemScene" again.
  EXPECT_EQ(systemBuilds, 1);
  EXPECT_THAT(LoadedNames(), ElementsAre("SystemScene"));
  EXPECT_EQ(world()->level(), 0);
}

TEST_F(GameWorldTest, ATestSceneWorldLoadsNothing) {
  // The scene builds its own GameWorld and marks it as a test scene during the build; Boot is not
  // called, so no other scene should appear.
  engine.scenes().RegisterScene("Lone", SceneSource{"", [this](Scene& s) {
                                                      auto* w = s.CreateGameObject("World")->AddComponent<GameWorld>();
                                                      w->testScene = true;
                                                      w->SetCollaborators(ad, {});
                                                    }});
  engine.scenes().LoadSceneAsync("Lone", LoadSceneMode::Single);
  Frames(4);
  EXPECT_THAT(LoadedNames(), ElementsAre("Lone"));
  // Such a world must not listen for finished ads either.
  EXPECT_EQ(ad->onADFinishedEvent.ListenerCount(), 0u);
}

// Matching is exact, including case: "forestscene" falls back to Night. A Night result therefore
// doesn't tell a known name from an unknown one.
TEST(LevelSceneNameTest, ConvertsEveryNameAndCountsUnknownNamesAsNight) {
  const std::vector<std::pair<std::string, SceneType>> cases{{"CommercialStreetScene", SceneType::CommercialStreet},
                                                             {"ForestScene", SceneType::Forest},
                                                             {"MainScene", SceneType::Night},
                                                             {"Tunnel", SceneType::Tunnel},
                                                             {"GhostStreetScene", SceneType::GhostStreet},
                                                             {"NightScene", SceneType::Night},
                                                             {"DayTimeScene", SceneType::DayTime},
                                                             {"NightHome", SceneType::Night},
                                                             {"Random", SceneType::Night},
                                                             {"forestscene", SceneType::Night},
                                                             {"", SceneType::Night}};
  for (const auto& [name, type] : cases) EXPECT_EQ(LevelSceneName::ConvertSceneType(name), type) << name;
}

// Input is in microseconds. An exact half goes to the even second: 1,500,000 gives 2 and 2,500,000
// also gives 2, while one microsecond more gives 3.
TEST(GameWorldTimeStampTest, RoundsToTheNearestSecondWithHalvesToEven) {
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases{
      {0, 0}, {499'999, 0}, {500'000, 0}, {500'001, 1}, {1'500'000, 2}, {2'500'000, 2}, {2'500'001, 3}, {-500'000, 0}};
  for (const auto& [micros, seconds] : cases) EXPECT_EQ(GameWorld::RoundToSeconds(micros), seconds) << micros;
  EXPECT_GT(GameWorld::GetTimeStamp(), 1'600'000'000);
}

}  // namespace
}  // namespace hw::test
