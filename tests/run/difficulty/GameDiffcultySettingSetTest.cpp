/*
 * Checks how a holder component turns authored difficulty sets and the level settings derived from
 * them into live sets that are found by name. The fixture tests fill the holder's lists through
 * AddSet and AddLevel, call Init, and then read the outcome through the lookups and the scene
 * table that the sets share. Warnings are measured as a difference in the log's running count,
 * taken around Init, so earlier ones do not matter. The last test needs no holder and works on a
 * bare config.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "run/difficulty/GameDiffcultySettingSet.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// Keeps the order of the list, so comparing the result with a literal vector also catches entries
// that were moved, added or lost.
std::vector<float> Distances(const std::vector<SpitInfo>& list) {
  std::vector<float> out;
  for (const SpitInfo& s : list) out.push_back(s.distance);
  return out;
}

class GameDiffcultySettingSetTest : public test::EngineFixture {
 protected:
  GameDiffcultySettingSet* holder = nullptr;

  void SetUp() override {
    holder = engine.CreateGameObject("SystemScene")->AddComponent<GameDiffcultySettingSet>();
    // Forest's row for 3 stands ahead of its row for 1, which lets a test tell a sorted table from
    // one in file order. Tunnel has no row, so a lookup there must fail.
    holder->sceneDiffcultyAsset = "sceneType,diffculty,Car,Dog\nForest,3,1,0\nForest,1,2,0\nNight,1,0,4\n";
  }

  // Returns the authored object that the holder also points to, so a test can still edit it before
  // Init. The nonzero 3 and 12 make it visible whether a derived level setting inherited these
  // values or wrote its own over them.
  std::shared_ptr<GameDiffcultySettingSO> AddSet(const std::string& name, std::vector<float> spits = {}) {
    auto so = std::make_shared<GameDiffcultySettingSO>();
    so->name = name;
    for (float d : spits) so->config.eventConfig.spitlist.emplace_back(d);
    so->config.eventConfig.initSpeedLevel = 3;
    so->config.eventConfig.initMoveDistance = 12;
    holder->settings.push_back(so);
    return so;
  }
  // The parent is given by name and resolved during Init, so the order of AddLevel calls matters.
  // The speed level and move distance stay unset unless the test fills them in.
  std::shared_ptr<CommonLevelDiffcultySetting> AddLevel(const std::string& name, const std::string& parent,
                                                        std::vector<float> spits = {}) {
    auto level = std::make_shared<CommonLevelDiffcultySetting>();
    level->name = name;
    level->parent = parent;
    for (float d : spits) level->spitlist.emplace_back(d);
    holder->levelSettings.push_back(level);
    return level;
  }
};

TEST_F(GameDiffcultySettingSetTest, LevelSettingCopiesItsParentAndOverridesItsOwnValues) {
  AddSet("Base", {30, 80});
  auto keep = AddLevel("KeepsSpits", "Base");
  // A level's own spit list replaces the parent's as a whole: the result is {50}, not {30, 80,
  // 50}. An empty list, as in KeepsSpits, leaves {30, 80} in place.
  auto own = AddLevel("OwnSpits", "Base", {50});
  own->initSpeedLevel = 2;
  own->initMoveDistance = 7;
  holder->Init();

  auto kept = holder->FindSetting("KeepsSpits");
  ASSERT_TRUE(kept);
  EXPECT_EQ(Distances(kept->eventConfig.spitlist), (std::vector<float>{30, 80}));
  // An unset value still overrides the parent's.
  EXPECT_EQ(kept->eventConfig.initSpeedLevel, 0);
  EXPECT_EQ(kept->eventConfig.initMoveDistance, 0);
  // This compares pointers: the level setting and the lookup by name must give out one and the
  // same live object.
  EXPECT_EQ(kept, keep->FetchData());

  auto owned = holder->FindSetting("OwnSpits");
  ASSERT_TRUE(owned);
  EXPECT_EQ(Distances(owned->eventConfig.spitlist), (std::vector<float>{50}));
  EXPECT_EQ(owned->eventConfig.initSpeedLevel, 2);
  EXPECT_EQ(owned->eventConfig.initMoveDistance, 7);
  // The parent itself is untouched by its children.
  EXPECT_EQ(Distances(holder->FindSetting("Base")->eventConfig.spitlist), (std::vector<float>{30, 80}));
  EXPECT_EQ(holder->FindSetting("Base")->eventConfig.initSpeedLevel, 3);
}

TEST_F(GameDiffcultySettingSetTest, LevelSettingMayDeriveFromAnEarlierLevelSettingOnly) {
  AddSet("Base", {30});
  AddLevel("Later", "First");  // comes before its parent: skipped
  AddLevel("First", "Base", {60});
  auto second = AddLevel("Second", "First");
  second->initSpeedLevel = 1;
  AddLevel("Orphan", "Nowhere");
  int before = log::WarningCount();
  holder->Init();

  // Later and Orphan give one warning each. Settings are handled in list order, so the one for
  // Orphan is the last logged.
  EXPECT_EQ(log::WarningCount() - before, 2);
  EXPECT_EQ(log::LastWarning(), "[GameDiffcultySettingSet].Init: level setting(Orphan) not find Parent(Nowhere)");
  EXPECT_FALSE(holder->FindSetting("Later"));
  EXPECT_FALSE(holder->FindSetting("Orphan"));
  ASSERT_TRUE(holder->FindSetting("Second"));
  // Second takes 60 from First, not 30 from Base: a child copies its parent's finished values,
  // including what the parent itself replaced.
  EXPECT_EQ(Distances(holder->FindSetting("Second")->eventConfig.spitlist), (std::vector<float>{60}));
  EXPECT_EQ(holder->FindSetting("Second")->eventConfig.initSpeedLevel, 1);
}

TEST_F(GameDiffcultySettingSetTest, LiveSetsNeverChangeTheAuthoredAsset) {
  auto so = AddSet("Base", {30});
  holder->Init();
  auto live = holder->FindSetting("Base");
  live->eventConfig.spitlist.emplace_back(99);
  live->eventConfig.carEventSwitch = false;
  EXPECT_EQ(Distances(so->config.eventConfig.spitlist), (std::vector<float>{30}));
  EXPECT_TRUE(so->config.eventConfig.carEventSwitch);
  // Equal values would not be enough here. The live set has to be a separate object, or the edits
  // above would reach the asset.
  EXPECT_NE(live.get(), &so->config);
}

TEST_F(GameDiffcultySettingSetTest, TwoSetsOfOneNameKeepTheFirst) {
  AddSet("Same", {10});
  AddSet("Same", {20});
  // The parent name does resolve, to the first set, so it is the clash of names that keeps this
  // level out. Together with the second AddSet that makes the two warnings.
  AddLevel("Same", "Same", {30});
  int before = log::WarningCount();
  holder->Init();
  EXPECT_EQ(log::WarningCount() - before, 2);
  EXPECT_NE(log::LastWarning().find("a second set named Same"), std::string::npos);
  EXPECT_EQ(holder->dict.size(), 1u);
  EXPECT_EQ(Distances(holder->FindSetting("Same")->eventConfig.spitlist), (std::vector<float>{10}));
}

TEST_F(GameDiffcultySettingSetTest, TableIsSortedSharedAndLookedUpByExactNumber) {
  AddSet("A");
  AddLevel("B", "A");
  holder->Init();
  auto a = holder->FindSetting("A");
  auto b = holder->FindSetting("B");
  ASSERT_TRUE(a && b);
  // Both sets must point to the holder's own table, not to equal copies of it.
  EXPECT_EQ(a->sceneDiffcultyDict, holder->sceneDiffcultyDict);
  EXPECT_EQ(b->sceneDiffcultyDict, holder->sceneDiffcultyDict);

  const auto& forest = holder->sceneDiffcultyDict->at(SceneType::Forest);
  ASSERT_EQ(forest.size(), 2u);
  EXPECT_EQ(forest[0].diffculty, 1);
  EXPECT_EQ(forest[1].diffculty, 3);

  SceneDiffcultyInfo info;
  EXPECT_TRUE(a->GetSceneDiffculty(SceneType::Forest, 3, info));
  // The row reads Car 1 and Dog 0. A rate of 0 leaves no entry, so Car stands alone.
  EXPECT_EQ(info.carRates, (std::vector<CarRate>{{CarType::Car, 1}}));
  // Forest has rows for 1 and 3, and asking for 2 does not fall to either neighbour.
  EXPECT_FALSE(a->GetSceneDiffculty(SceneType::Forest, 2, info));
  // The record still held the Forest row from the successful call above, so this shows that a
  // failed lookup resets it.
  EXPECT_EQ(info, SceneDiffcultyInfo());
  EXPECT_FALSE(a->GetSceneDiffculty(SceneType::Tunnel, 0, info));
  // Night is the scene of a default record, not a row that was found.
  EXPECT_EQ(info.sceneType, SceneType::Night);
}

TEST_F(GameDiffcultySettingSetTest, MissingCsvWarnsAndEveryLookupFails) {
  holder->sceneDiffcultyAsset.reset();
  AddSet("A");
  int before = log::WarningCount();
  holder->Init();
  EXPECT_EQ(log::WarningCount() - before, 1);
  EXPECT_EQ(log::LastWarning(), "[GameDiffcultySettingSet].Init: not find SceneDiffcultyAsset");
  SceneDiffcultyInfo info;
  ASSERT_TRUE(holder->FindSetting("A"));
  // The fixture's table has a row for Night 1, so the failure here comes from the absent table
  // alone.
  EXPECT_FALSE(holder->FindSetting("A")->GetSceneDiffculty(SceneType::Night, 1, info));
}

// A car interval floor of 0 would divide by zero in the car rhythm; short rate arrays would
// be read past their end. The live set gets the defaults back; the asset stays as written.
TEST_F(GameDiffcultySettingSetTest, TuningThatCannotWorkFallsBackToDefaultsWithWarnings) {
  auto so = AddSet("Broken");
  so->config.eventConfig.leastCarEventInterval = 0;
  so->config.eventConfig.baseCarEventInterval = 0;
  so->config.eventConfig.sbRate = {0.5f};
  so->config.eventConfig.mimiRate = {};
  AddLevel("Child", "Broken");
  int before = log::WarningCount();
  holder->Init();
  // Three is the total for both sets. Child copies the values of Broken and must not bring a
  // second round of warnings.
  EXPECT_EQ(log::WarningCount() - before, 3);
  for (const char* name : {"Broken", "Child"}) {
    const GameEventConfig& live = holder->FindSetting(name)->eventConfig;
    EXPECT_EQ(live.leastCarEventInterval, 1) << name;
    // A rate array that is too short keeps the entries it has and gains the missing tail, so 0.5
    // survives and 0.99 is added.
    EXPECT_EQ(live.sbRate, (std::vector<float>{0.5f, 0.99f})) << name;
    EXPECT_EQ(live.mimiRate, (std::vector<float>{0, 0})) << name;
  }
  EXPECT_EQ(so->config.eventConfig.leastCarEventInterval, 0);
}

TEST_F(GameDiffcultySettingSetTest, GetSettingByNameHandsOutTheLiveRecordShared) {
  auto so = AddSet("A");
  so->config.eventConfig.speedAdditionFactor = 0.4f;
  holder->Init();
  EXPECT_FALSE(holder->GetSettingByName("Nope"));
  auto day = holder->GetSettingByName("A");
  ASSERT_TRUE(day);
  EXPECT_EQ(day->setting, holder->FindSetting("A"));
  // The record's config points into the live set itself, so a later change to that set shows
  // through the record too.
  EXPECT_EQ(day->config.get(), &day->setting->eventConfig);
  EXPECT_EQ(day->initSpeedLevel, 3);
  EXPECT_FLOAT_EQ(day->speedAdditionFactor, 0.4f);
}

TEST(GameEventConfigTest, DefaultsAndBigCarKindByScene) {
  GameEventConfig config;
  EXPECT_FALSE(config.bigCarEventSwitch);
  EXPECT_EQ(config.libaoRate, (std::vector<float>{0, 0.5f}));
  EXPECT_EQ(config.forbidCarDistance, -1);
  config.bigCarConfig.push_back({SceneType::Forest, CarType::WildBoar});
  EXPECT_EQ(config.BigCarTypeOf(SceneType::Forest), CarType::WildBoar);
  // Night has no entry in bigCarConfig, so the lookup falls back to a fixed kind.
  EXPECT_EQ(config.BigCarTypeOf(SceneType::Night), CarType::ElectictTruck);
  EXPECT_EQ(config.Sanitize("defaults"), 0);
}

}  // namespace
}  // namespace hw
