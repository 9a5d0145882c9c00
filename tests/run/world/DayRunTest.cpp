// A whole day driven headless: level 1 loads at the start menu, the start screen starts the
// level, each level is won by the test, and the last one reloads "SystemScene" alone.
#include <gmock/gmock.h>

#include "tests/run/world/RunFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class DayRunTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    // Levels: 1 NightScene, 2 Tunnel, 3 DayTimeScene, 4 ForestScene (no shop after day time).
    days->days = {Day(1, {Entry("NightScene", 1), Entry("DayTimeScene", 1, true), Entry("ForestScene", 1)})};
  }

  // Wins the current level and lets the next one load and start.
  std::vector<std::string> WinLevel() {
    std::size_t from = t.lines.size();
    level()->EndLevel(true);
    Frames(4);
    return TraceFrom(from);
  }
};

TEST_F(DayRunTest, WholeDayThroughItsLevelsAndBackToTheStartMenu) {
  Boot();
  EXPECT_THAT(t.lines,
              ElementsAre("built:SystemScene", "speed:2", "built:NightScene", "enter:Night", "started:NightScene"));
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);
  EXPECT_EQ(world()->level(), 1);
  EXPECT_THAT(LoadedNames(), ElementsAre("SystemScene", "NightScene"));
  EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "NightScene");

  // The start screen's button; no start director, so the run starts at once.
  std::size_t from = t.lines.size();
  level()->StartLevel();
  EXPECT_THAT(TraceFrom(from), ElementsAre("levelPending:NightScene", "before:1:Prepare", "speed:2", "start:1:Playing",
                                           "levelStart:NightScene"));

  EXPECT_THAT(WinLevel(), ElementsAre("levelEnd:NightScene:1", "pass:Night", "unloaded:NightScene", "built:Tunnel",
                                      "enter:Tunnel", "levelPending:Tunnel", "levelStart:Tunnel", "started:Tunnel"));
  EXPECT_THAT(LoadedNames(), ElementsAre("SystemScene", "Tunnel"));
  EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Tunnel");

  EXPECT_THAT(WinLevel(),
              ElementsAre("levelEnd:Tunnel:1", "pass:Tunnel", "unloaded:Tunnel", "built:DayTimeScene", "enter:DayTime",
                          "levelPending:DayTimeScene", "levelStart:DayTimeScene", "started:DayTimeScene"));
  EXPECT_THAT(WinLevel(),
              ElementsAre("levelEnd:DayTimeScene:1", "pass:DayTime", "unloaded:DayTimeScene", "built:ForestScene",
                          "enter:Forest", "levelPending:ForestScene", "levelStart:ForestScene", "started:ForestScene"));
  EXPECT_EQ(world()->level(), 4);
  EXPECT_EQ(levelEndBuffRemovals, 3);
  // The one live buff with a visual is shown again by each of the four level scenes.
  EXPECT_EQ(buffReactivations, 4);

  // The last level: its pass, then a restart without any end event; "SystemScene" is loaded
  // alone and the new world loads level 1 again at the start menu.
  EXPECT_THAT(WinLevel(),
              ElementsAre("levelEnd:ForestScene:1", "pass:Forest", "restart:1", "unloaded:ForestScene",
                          "built:SystemScene", "speed:2", "built:NightScene", "enter:Night", "started:NightScene"));
  EXPECT_EQ(systemBuilds, 2);
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);
  EXPECT_EQ(world()->level(), 1);
  EXPECT_THAT(LoadedNames(), ElementsAre("SystemScene", "NightScene"));
  EXPECT_FALSE(t.Has("end:1:1:1"));
}

TEST_F(DayRunTest, DefeatEndsTheRunAndTheLevelWithoutLoadingTheNext) {
  Boot();
  level()->StartLevel();
  std::size_t from = t.lines.size();
  world()->EndGame(false);
  world()->EndGame(false);
  Frames(3);
  EXPECT_THAT(TraceFrom(from), ElementsAre("end:1:0:1", "levelEnd:NightScene:0"));
  EXPECT_FALSE(level()->hasEnd);
  EXPECT_THAT(LoadedNames(), ElementsAre("SystemScene", "NightScene"));
  EXPECT_EQ(LevelStore::GetStore().GetLevelData(1).failCount, 1);
}

TEST_F(DayRunTest, AWinOfTheLevelEndsOnceAndTheRestartKeyRestartsOnce) {
  Boot();
  level()->StartLevel();
  std::size_t from = t.lines.size();
  level()->EndLevel(true);
  level()->EndLevel(true);
  EXPECT_THAT(TraceFrom(from), ElementsAre("levelEnd:NightScene:1", "pass:Night"));

  // A restart asked for while the next level is on its way: no level loads after it and
  // the run's restart event comes once.
  world()->RestartGame();
  world()->RestartGame();
  world()->NextLevel();
  Frames(4);
  auto after = TraceFrom(from);
  EXPECT_EQ(std::count(after.begin(), after.end(), "restart:1"), 1);
  EXPECT_FALSE(t.Has("built:Tunnel"));
  EXPECT_EQ(systemBuilds, 2);
  EXPECT_THAT(LoadedNames(), ElementsAre("SystemScene", "NightScene"));
}

TEST_F(DayRunTest, AWonDayRecordsItsPassAndReportsTheFirstPassOnce) {
  Boot();
  level()->StartLevel();
  world()->EndGame(true);
  EXPECT_TRUE(t.Has("end:1:1:1"));
  EXPECT_EQ(LocalStore::GetInt(DayLevelMgr::kDayCountKey, 1), 1);  // one day configured: no day 2

  world()->RestartGame();
  Frames(4);
  level()->StartLevel();
  world()->EndGame(true);
  EXPECT_TRUE(t.Has("end:1:1:0"));
  EXPECT_EQ(LevelStore::GetStore().GetLevelData(1).passCount, 2);
}

}  // namespace
}  // namespace hw::test
