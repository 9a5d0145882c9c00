/*
 * Checks how the chosen day follows from the saved progress, what choosing, winning or editing
 * does to the save, and how the day list is parsed. The fixture holds fakes for the world, the
 * upload, the difficulty sets and the days, and Make wires them into a real manager. Tests write
 * keys to LocalStore, call the manager or raise the world's end event, then read back the keys,
 * the fakes' records and the level sequence. Managers made in one test share one store, and
 * progress is taken over at load, so it matters which keys are set before Make. The setting tests
 * need no manager and feed JSON text to DayLevelSetting or load the shipped list.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "foundation/store/LocalStore.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/daylevel/DayLevelSetting.h"
#include "run/daylevel/SceneUnlockSourceStandIn.h"
#include "run/world/IGameWorld.h"
#include "tests/run/world/RunFakes.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

using test::Day;
using test::Entry;

// Stands in for the running game: tests set its state and loaded scene by hand, and it records
// what the manager asks of it. The two kinds of restart are counted apart, so a test can tell
// which one was requested.
class FakeWorld : public IGameWorld {
 public:
  Event<int, bool, bool> endGame;
  std::vector<int> speeds;
  GameStateEnum st = GameStateEnum::StartMenu;
  std::string loaded;
  int restarts = 0;
  int reloads = 0;
  Event<int, bool, bool>& EndGameEvent() override { return endGame; }
  void SetSpeedLevel(int value) override { speeds.push_back(value); }
  GameStateEnum state() const override { return st; }
  const std::string& loadedSceneName() const override { return loaded; }
  void RestartGame() override { ++restarts; }
  void ReloadForChosenDay() override { ++reloads; }
};

// The fakes are held by shared_ptr and handed to the manager as they are, so a test can change
// them after Make and read what the manager left in them.
class DayLevelMgrTest : public test::EngineFixture {
 protected:
  std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>();
  std::shared_ptr<test::FakeUpload> upload = std::make_shared<test::FakeUpload>();
  std::shared_ptr<test::FakeDifficulty> difficulty = std::make_shared<test::FakeDifficulty>();
  std::shared_ptr<test::DaysInCode> days = std::make_shared<test::DaysInCode>();
  std::shared_ptr<SceneUnlockSourceStandIn> unlocks = std::make_shared<SceneUnlockSourceStandIn>();

  void SetUp() override {
    // LocalStore is static, so each test installs an empty in-memory store; otherwise the day
    // count or choice of an earlier test would decide the result of the next.
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    difficulty->Add("Default", 1.9f, 0.25f);
    difficulty->Add("Hard", 3.6f, 0.5f);
    // The days are picked for their edges: day 3 opens with a random level, day 4 names a set that
    // is not added above, and day 1000 is a special day outside the regular numbering. The last
    // regular day is therefore 4, while five days are configured.
    days->days = {Day(1, {Entry("NightScene", 1)}), Day(2, {Entry("DayTimeScene", 1)}, "Hard"),
                  Day(3, {Entry("Random", 1), Entry("NightHome", 1)}), Day(4, {Entry("NightScene", 2)}, "Missing"),
                  Day(1000, {Entry("Random", 3)})};
  }

  DayLevelMgr* Make() {
    auto* mgr = engine.CreateGameObject("Days")->AddComponent<DayLevelMgr>();
    // The order here is the order in which unlocked scenes must later appear in the random pool
    // list.
    mgr->randomLevelPool = {
        {SceneType::Forest, "ForestScene"}, {SceneType::Night, "NightScene"}, {SceneType::DayTime, "DayTimeScene"}};
    // Setup comes last, after the pool is filled. A second Make in the same test gives a manager
    // that loads its progress from the same store again.
    mgr->Setup(Handle<IGameWorld>(std::static_pointer_cast<IGameWorld>(world)), upload, difficulty, days, unlocks);
    return mgr;
  }
};

TEST_F(DayLevelMgrTest, ChosenDayFollowsTheKeyTheProgressAndTheConfiguredDays) {
  LocalStore::SetInt(DayLevelMgr::kDayCountKey, 3);
  DayLevelMgr* mgr = Make();
  EXPECT_EQ(mgr->getDay(), 3);
  EXPECT_EQ(mgr->GetChosenDay(), 3);

  // A day reached during a run becomes the default only after the next load.
  LocalStore::SetInt(DayLevelMgr::kDayCountKey, 4);
  EXPECT_EQ(mgr->GetChosenDay(), 3);

  // A stored choice takes effect at once, without a new load, unlike the progress day above.
  LocalStore::SetInt(DayLevelMgr::kChosenDayKey, 2);
  EXPECT_EQ(mgr->GetChosenDay(), 2);

  // No day 77 is configured, so the choice is dropped and its key deleted. The fallback is day 4,
  // the progress stored by now, and no longer the 3 found at load.
  LocalStore::SetInt(DayLevelMgr::kChosenDayKey, 77);
  EXPECT_EQ(mgr->GetChosenDay(), 4);
  EXPECT_FALSE(LocalStore::HasKey(DayLevelMgr::kChosenDayKey));
}

TEST_F(DayLevelMgrTest, TheProgressDayIsCappedByTheLastRegularDay) {
  // Progress 9 lies beyond the configured days and falls back to 4. Day 1000 is configured too,
  // but must not become the default.
  LocalStore::SetInt(DayLevelMgr::kDayCountKey, 9);
  EXPECT_EQ(Make()->GetChosenDay(), 4);
  // Without a stored day count a new manager starts at day 1.
  LocalStore::DeleteKey(DayLevelMgr::kDayCountKey);
  EXPECT_EQ(Make()->getDay(), 1);
}

TEST_F(DayLevelMgrTest, ChoosingTheProgressDayForgetsTheChoiceAndLeavesTheSpeedLevel) {
  DayLevelMgr* mgr = Make();
  LocalStore::SetInt(DayLevelMgr::kChosenDayKey, 2);
  // No day count is stored, so day 1 is the progress day. Picking it removes the key rather than
  // storing 1, which lets the default follow later progress again.
  mgr->chooseDay(1);
  EXPECT_FALSE(LocalStore::HasKey(DayLevelMgr::kChosenDayKey));
  EXPECT_TRUE(world->speeds.empty());

  mgr->chooseDay(2);
  EXPECT_EQ(LocalStore::GetInt(DayLevelMgr::kChosenDayKey, 0), 2);
  EXPECT_THAT(world->speeds, ::testing::ElementsAre(3));  // 3.6 truncated
}

// One choice made at a given game state with a given scene loaded, and the number of reloads it
// must cause.
struct ChoiceCase {
  const char* name;
  GameStateEnum state;
  std::string loaded;
  int day;
  // Compared with the reloads of the fake world, not with its RestartGame counter, which must stay
  // at zero.
  int restarts;
};

class ChosenDayRestart : public DayLevelMgrTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The loaded level 1 must be the chosen day's first level: otherwise the game restarts.
TEST_P(ChosenDayRestart, RestartsOnlyAtTheStartMenuForAnotherFirstScene) {
  DayLevelMgr* mgr = Make();
  world->st = GetParam().state;
  world->loaded = GetParam().loaded;
  mgr->chooseDay(GetParam().day);
  EXPECT_EQ(world->reloads, GetParam().restarts);
  EXPECT_EQ(world->restarts, 0);  // the run's restart would bank and report a run never played
}

// Day 2 opens with DayTimeScene, so a loaded NightScene forces a reload, while day 4 opens with
// NightScene and needs none. Day 3 opens with a random level, which accepts the scene already
// there. With no scene loaded, or with a run being played, the choice causes no reload.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenDayRestart,
    ::testing::Values(ChoiceCase{"OtherScene", GameStateEnum::StartMenu, "NightScene", 2, 1},
                      ChoiceCase{"SameScene", GameStateEnum::StartMenu, "NightScene", 4, 0},
                      ChoiceCase{"RandomKeepsWhatIsLoaded", GameStateEnum::StartMenu, "NightScene", 3, 0},
                      ChoiceCase{"BackToTheProgressDay", GameStateEnum::StartMenu, "DayTimeScene", 1, 1},
                      ChoiceCase{"DuringARun", GameStateEnum::Playing, "NightScene", 2, 0},
                      ChoiceCase{"NothingLoadedYet", GameStateEnum::StartMenu, "", 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayLevelMgrTest, WinningTheProgressDayRaisesTheDayCountButNotTheChosenDay) {
  DayLevelMgr* mgr = Make();
  world->endGame.Raise(1, true, true);
  EXPECT_EQ(mgr->getDay(), 2);
  // The upload gets the new day count, once. The two later results leave the count at 2.
  EXPECT_THAT(upload->days, ::testing::ElementsAre(2));
  EXPECT_EQ(mgr->GetChosenDay(), 1);
  EXPECT_FALSE(mgr->HasFirstPass(1));

  // An older day only counts its pass; a defeat only its failure.
  world->endGame.Raise(1, true, false);
  world->endGame.Raise(1, false, false);
  EXPECT_EQ(mgr->getDay(), 2);
  // The fields are failures, passes, day and the dismissed marker: three results for day 1 add up
  // to one failure and two passes.
  EXPECT_EQ(LevelStore::GetStore().GetLevelData(1), (LevelData{1, 2, 1, false}));
}

TEST_F(DayLevelMgrTest, TheDayCountStopsAtTheNumberOfConfiguredDays) {
  // The cap here is the number of configured days, 5, whereas the chosen day is capped by the last
  // regular day, 4. At the cap nextDay neither raises the count nor uploads anything.
  LocalStore::SetInt(DayLevelMgr::kDayCountKey, 5);
  DayLevelMgr* mgr = Make();
  mgr->nextDay();
  EXPECT_EQ(mgr->getDay(), 5);  // five days configured, the special one included
  EXPECT_TRUE(upload->days.empty());
}

TEST_F(DayLevelMgrTest, MissingDayOrSetWarnsAndGivesNoTuning) {
  DayLevelMgr* mgr = Make();
  // Day 4 exists but its set does not, so the lookup of the day succeeds and that of the set
  // fails. Day 42 below already fails at the day.
  LocalStore::SetInt(DayLevelMgr::kChosenDayKey, 4);
  EXPECT_FALSE(mgr->GetDiffcultySetting());
  EXPECT_EQ(log::LastWarning(), "DayLevelMgr.getEventConfig: miss diffculty config (day-1,diffculty-Missing)");
  EXPECT_FALSE(mgr->GetDifficultyOfDay(42));
  EXPECT_EQ(log::LastWarning(), "DayLevelMgr.getEventConfig: miss day config(1)");
}

TEST_F(DayLevelMgrTest, DayZeroNeverShowsItsNewMarkerAndDismissingIsSaved) {
  DayLevelMgr* mgr = Make();
  EXPECT_TRUE(mgr->GetLevelData(0).disableNew);
  EXPECT_FALSE(mgr->GetLevelData(2).disableNew);
  mgr->DisableNewTipByLevel(2);
  // Reading through a newly fetched store shows that the dismissal was written out and not just
  // kept in the manager.
  EXPECT_TRUE(LevelStore::GetStore().GetLevelData(2).disableNew);
}

TEST_F(DayLevelMgrTest, RandomPoolHoldsTheUnlockedScenesInPoolOrder) {
  DayLevelMgr* mgr = Make();
  mgr->RebuildRandomPool();
  EXPECT_TRUE(mgr->randomLevelPoolList.empty());
  // Each unlock must refresh the list by itself, as no rebuild is called after this point. DayTime
  // is unlocked first, yet Forest comes first in the result because the pool order counts.
  unlocks->Unlock(SceneType::DayTime);
  unlocks->Unlock(SceneType::Forest);
  EXPECT_THAT(mgr->randomLevelPoolList, ::testing::ElementsAre("ForestScene", "DayTimeScene"));
}

TEST_F(DayLevelMgrTest, WithNothingUnlockedEveryRandomLevelIsTheNightScene) {
  DayLevelMgr* mgr = Make();
  LocalStore::SetInt(DayLevelMgr::kChosenDayKey, 1000);
  auto rooms = mgr->GetLevelSeqByConfig();
  // Three random levels with a tunnel between neighbours make 3 + 2 = 5 rooms.
  ASSERT_EQ(rooms.size(), 5u);
  for (auto& r : rooms) EXPECT_TRUE(r.sceneName == "NightScene" || r.sceneName == "Tunnel") << r.sceneName;
}

TEST(DayLevelSettingTest, ParsesDaysKeepsDefaultsAndLeavesSpecialDaysOutOfMaxDay) {
  // Four entries go in and three come out: the bare 7 is no object and is dropped, while the entry
  // with a text as dayNum is kept with its name. Day 1000 stays in the list but does not count for
  // maxDay, which is 2.
  DayLevelSetting setting;
  setting.configFile = R"({"list":[{"dayNum":2,"levelConfigs":[{"levelCount":1,"sceneName":"ForestScene"}]},
                                   {"dayNum":1000,"levelType":1},
                                   7,
                                   {"dayNum":"x","levelName":"bad"}]})";
  int warnings = log::WarningCount();
  setting.Initialize();
  EXPECT_EQ(log::WarningCount() - warnings, 3);  // the reader names the member, we the entry
  ASSERT_EQ(setting.dayLevelArr().size(), 3u);
  EXPECT_EQ(setting.maxDay(), 2);
  const DayLevelConfig& first = setting.dayLevelArr()[0];
  EXPECT_EQ(first.difficulty, "Default");
  EXPECT_EQ(first.unlookLevelBydayNum, -1);
  EXPECT_EQ(first.levelType, LevelType::Level);
  EXPECT_EQ(setting.dayLevelArr()[1].levelType, LevelType::Endless);
  EXPECT_EQ(setting.dayLevelArr()[2].levelName, "bad");
}

TEST(DayLevelSettingTest, AnUnknownSceneNameIsReportedWithItsDayAndEntry) {
  DayLevelSetting setting;
  setting.configFile = R"({"list":[{"dayNum":3,"levelConfigs":[{"levelCount":1,"sceneName":"../etc/passwd"}]}]})";
  setting.Initialize();
  EXPECT_NE(log::LastWarning().find("day 3 entry 0"), std::string::npos);
  // The unknown name is replaced, not kept, so the text from the file does not reach the parsed
  // list.
  EXPECT_EQ(setting.dayLevelArr().at(0).levelConfigs.at(0).sceneName, "NightScene");
}

// Whatever the save holds, the run gets a day that has levels.
TEST_F(DayLevelMgrTest, AnEditedSaveStillReachesADayWithLevels) {
  // An empty day 5 is now the last regular day, so both the progress and the choice can point to a
  // day without levels.
  days->days.push_back(Day(5, {}));
  struct Case {
    const char* name;
    std::optional<int> dayCount;
    std::optional<int> chosen;
    int expected;
  };
  // An empty optional leaves the key unset. A bad choice falls back to the progress day, as with
  // progress 2 and choice 5, which gives 2. If the progress day itself has no levels, the result
  // is day 1 and not the nearest playable day, 4.
  const Case cases[] = {{"DayCountZero", 0, std::nullopt, 1},
                        {"DayCountNegative", -4, std::nullopt, 1},
                        {"ChosenDayWithoutLevels", 2, 5, 2},
                        {"ChosenDayUnknown", 3, 77, 3},
                        {"ProgressDayWithoutLevels", 5, std::nullopt, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so the keys of the previous case must go before the next manager
    // loads.
    LocalStore::DeleteAll();
    if (c.dayCount) LocalStore::SetInt(DayLevelMgr::kDayCountKey, *c.dayCount);
    if (c.chosen) LocalStore::SetInt(DayLevelMgr::kChosenDayKey, *c.chosen);
    DayLevelMgr* mgr = Make();
    EXPECT_GE(mgr->getDay(), 1);
    EXPECT_EQ(mgr->GetChosenDay(), c.expected);
    EXPECT_FALSE(mgr->GetLevelSeqByConfig().empty());
  }
}

TEST(DayLevelSettingTest, NamesThatAreNoLevelSceneBecomeTheNightSceneAndHugeCountsAreCapped) {
  DayLevelSetting setting;
  setting.configFile = R"({"list":[{"dayNum":1,"levelConfigs":[
      {"levelCount":1,"sceneName":"BogusScene"},{"levelCount":1,"sceneName":"SystemScene"},
      {"levelCount":2000000000,"sceneName":"Random"},{"levelCount":1,"sceneName":"ForestScene"}]}]})";
  int warnings = log::WarningCount();
  setting.Initialize();
  // One warning each for BogusScene, SystemScene and the huge count. SystemScene is refused
  // because it is no level scene, and the count is cut from 2000000000 to 50, which bounds the
  // length of the sequence built from it.
  EXPECT_EQ(log::WarningCount() - warnings, 3);
  const auto& entries = setting.dayLevelArr().at(0).levelConfigs;
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].sceneName, "NightScene");
  EXPECT_EQ(entries[1].sceneName, "NightScene");
  EXPECT_EQ(entries[2].levelCount, 50);
  EXPECT_EQ(entries[3].sceneName, "ForestScene");
}

TEST(DayLevelSettingTest, TheShippedDaysAreComplete) {
  auto setting = DayLevelSetting::Load(Resources());
  int regular = 0;
  bool special = false;
  for (const auto& day : setting->dayLevelArr()) {
    // Numbers from 1000 on are special days; they need not end at home and are left out of the
    // regular count.
    if (day.dayNum >= 1000) {
      special = special || day.levelType == LevelType::Endless;
      continue;
    }
    ++regular;
    EXPECT_FALSE(day.levelConfigs.empty()) << day.dayNum;
    EXPECT_EQ(day.levelConfigs.back().sceneName, "NightHome") << "day " << day.dayNum << " must end at home";
  }
  EXPECT_GE(regular, 7);
  // The highest regular number equals the number of regular days, so with distinct numbers
  // starting at 1 there can be no gap in the list.
  EXPECT_EQ(setting->maxDay(), regular);
  EXPECT_TRUE(special);
}

}  // namespace
}  // namespace hw
