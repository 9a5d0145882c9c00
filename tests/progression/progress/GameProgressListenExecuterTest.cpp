/*
 * Raises world, tutorial and repository events at a progress listener and checks which configured
 * steps end up unlocked, saved or temporary. The fixture builds a small step table and day table
 * over an in-memory store; a test then calls NewListener, raises events on the shared services and
 * reads the sets of the current GameProgressMgr. Permanent steps pass from one manager to the next
 * through LocalStore, while temporary ones live in a single manager. The scene-number helpers are
 * static and are tested without the fixture, and the last suite plays the shipped steps by calling
 * the listener directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "tutorial/record/TutorialMgr.h"
#include "foundation/store/LocalStore.h"
#include "progression/progress/GameProgressListenExecuter.h"
#include "progression/repository/Repository.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/world/GameWorld.h"

namespace hw {
namespace {

using Way = UnlockCondition::UnlockType;

// The defaults make a step that grants nothing and is not tied to a day or scene: -1 and
// SceneType::None act as "any" in the conditions tested here. A test row therefore only spells out
// the part of the condition it is about.
GameProgressStepInfo Step(std::string id, Way way, int day = -1, SceneType scene = SceneType::None,
                          std::string tutorial = {}, std::vector<CarType> kinds = {}) {
  GameProgressStepInfo step;
  step.id = std::move(id);
  step.condition = UnlockCondition{way, day, scene, std::move(tutorial)};
  step.target.unlockCarType = std::move(kinds);
  return step;
}

// Serves the day table straight from a public vector by reference, so the object must outlive its
// readers. maxDay is a fixed 7 and does not follow the number of entries in the vector.
class FakeDays : public IDayLevelSetting {
 public:
  std::vector<DayLevelConfig> days;
  const std::vector<DayLevelConfig>& dayLevelArr() const override { return days; }
  int maxDay() const override { return 7; }
};

class ListenerFixture : public ::testing::Test {
 protected:
  // The store has to be in place before a test creates a manager, because a manager reads its
  // saved progress while it is constructed.
  void SetUp() override {
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    GameObject* system = engine.CreateGameObject("System");
    worldComponent = system->AddComponent<GameWorld>();
    worldComponent->testScene = true;
    dayMgrComponent = system->AddComponent<DayLevelMgr>();

    DayLevelConfig day1;
    day1.dayNum = 1;
    day1.temporayUnlockProgress = "TempDay";
    // The first number is how many scenes an entry covers, counted on from the entry before. Night
    // covers scene numbers up to 2 and forest covers the third; forest's empty id means it adds no
    // temporary step.
    LevelSceneConfig night{2, 3, "NightScene", 1, "TempNight", false};
    LevelSceneConfig forest{1, 3, "ForestScene", 1, "", false};
    day1.levelConfigs = {night, forest};
    days->days = {day1};
    dayMgrComponent->Setup({}, nullptr, nullptr, days, nullptr);

    // Most conditions come as a pair, one open and one specific, so an event can be seen to match
    // both or just the open one. TempDay and TempNight wait for day 9999, which no test raises, so
    // they can only turn up through the day's configuration. Fish and Zombie are granted by these
    // two rows alone, which makes them good markers.
    setting->setpArr = {
        Step("Game", Way::EnterGame),
        Step("EnterAny", Way::EnterLevel, -1),
        Step("EnterDay3", Way::EnterLevel, 3),
        Step("PassAny", Way::PassLevel, -1),
        Step("PassDay3", Way::PassLevel, 3),
        Step("EnterSceneAny", Way::EnterScene, -1, SceneType::None),
        Step("EnterForest", Way::EnterScene, -1, SceneType::Forest),
        Step("PassSceneAny", Way::PassScene, -1, SceneType::None),
        Step("PassForest", Way::PassScene, -1, SceneType::Forest),
        Step("Tutorial", Way::PassTutorial, -1, SceneType::None, "BaseActionTutorial"),
        Step("Equip", Way::GainEquip),
        Step("TempDay", Way::EnterLevel, 9999, SceneType::None, {}, {CarType::Fish}),
        Step("TempNight", Way::EnterLevel, 9999, SceneType::None, {}, {CarType::Zombie}),
    };
  }
  // gtest calls this before it destroys the fixture, so the engine and the services go away with
  // no store set.
  void TearDown() override { LocalStore::SetStore(nullptr); }

  // Replaces progress with a new manager that knows only what was saved, which is how the tests
  // imitate a reload. World, tutorial, repository and day manager are the same objects on each
  // call. Initialize unlocks the enter-game step at once, so "Game" is present before an event is
  // raised. Tests that raise events keep the returned pointer; those that only look at the effect
  // of creation drop it.
  std::shared_ptr<GameProgressListenExecuter> NewListener() {
    progress = std::make_shared<GameProgressMgr>(setting);
    auto listener = std::make_shared<GameProgressListenExecuter>(
        progress, setting, worldComponent->GetHandle<GameWorld>().Lock(), tutorial, repository,
        dayMgrComponent->GetHandle<DayLevelMgr>().Lock());
    listener->Initialize();
    return listener;
  }

  // The steps unlocked beyond the enter-game step.
  std::set<std::string> Unlocked() const {
    // A copy, so the erase leaves the manager's own set alone.
    std::set<std::string> ids = progress->unlockStepSet();
    ids.erase("Game");
    return ids;
  }

  // Public: the event table below fires them through the fixture.
 public:
  // Declared first and therefore destroyed last, after the services below.
  Engine engine{7};
  // Both raw pointers come from the engine's System object in SetUp; the fixture never deletes
  // them.
  GameWorld* worldComponent = nullptr;
  DayLevelMgr* dayMgrComponent = nullptr;
  std::shared_ptr<FakeDays> days = std::make_shared<FakeDays>();
  std::shared_ptr<GameProgressSetting> setting = std::make_shared<GameProgressSetting>();
  std::shared_ptr<TutorialMgr> tutorial = std::make_shared<TutorialMgr>(nullptr, nullptr);
  std::shared_ptr<Repository> repository = std::make_shared<Repository>(nullptr);
  // Null until the first NewListener call, so Unlocked may only be called after it.
  std::shared_ptr<GameProgressMgr> progress;
};

// Compares whole sets, so a step unlocked by mistake fails a row just as a missing one does.
// Starting day 3, for instance, must bring EnterAny and EnterDay3 but neither of the pass steps.
TEST_F(ListenerFixture, EachEventUnlocksExactlyTheStepsItsConditionMatches) {
  struct Case {
    const char* name;
    std::function<void(ListenerFixture&)> fire;
    std::set<std::string> expected;
  };
  // In the end-of-run event the second argument decides: day 2 won with a false third argument
  // still unlocks PassAny, while day 3 lost with a true one unlocks nothing. The two tutorial rows
  // show that ids are compared with case.
  const std::vector<Case> cases = {
      {"start day 3",
       [](ListenerFixture& f) { f.worldComponent->onStartGameEvent.Raise(3); },
       {"EnterAny", "EnterDay3"}},
      {"start day 2", [](ListenerFixture& f) { f.worldComponent->onStartGameEvent.Raise(2); }, {"EnterAny"}},
      {"win day 3",
       [](ListenerFixture& f) { f.worldComponent->onEndGameEvent.Raise(3, true, true); },
       {"PassAny", "PassDay3"}},
      {"win day 2", [](ListenerFixture& f) { f.worldComponent->onEndGameEvent.Raise(2, true, false); }, {"PassAny"}},
      {"lose day 3", [](ListenerFixture& f) { f.worldComponent->onEndGameEvent.Raise(3, false, true); }, {}},
      {"enter forest",
       [](ListenerFixture& f) { f.worldComponent->onEnterSceneEvent.Raise(SceneType::Forest); },
       {"EnterSceneAny", "EnterForest"}},
      {"enter tunnel",
       [](ListenerFixture& f) { f.worldComponent->onEnterSceneEvent.Raise(SceneType::Tunnel); },
       {"EnterSceneAny"}},
      {"pass forest",
       [](ListenerFixture& f) { f.worldComponent->onPassLevelEvent.Raise(SceneType::Forest); },
       {"PassSceneAny", "PassForest"}},
      {"pass night",
       [](ListenerFixture& f) { f.worldComponent->onPassLevelEvent.Raise(SceneType::Night); },
       {"PassSceneAny"}},
      {"tutorial", [](ListenerFixture& f) { f.tutorial->CompleteGuide("BaseActionTutorial"); }, {"Tutorial"}},
      {"tutorial in other case", [](ListenerFixture& f) { f.tutorial->CompleteGuide("baseactiontutorial"); }, {}},
      {"new item", [](ListenerFixture& f) { f.repository->AddItem("Duck", 1); }, {"Equip"}},
  };
  for (const auto& c : cases) {
    // Must come before NewListener: the new manager would otherwise load the steps saved by the
    // previous row, and the exact comparison below would fail.
    LocalStore::DeleteAll();
    auto listener = NewListener();
    EXPECT_TRUE(progress->unlockStepSet().count("Game")) << c.name;
    c.fire(*this);
    std::set<std::string> unlocked = Unlocked();
    // The temporary steps of the day's configuration are not unlocked for good.
    EXPECT_EQ(unlocked, c.expected) << c.name;
  }
}

// The second manager loads "Game" from the store before its listener runs the enter-game step
// again. The saved list must still hold the id once, not twice.
TEST_F(ListenerFixture, EnterGameRunsAtEveryCreationButSavesItsStepOnce) {
  NewListener();
  NewListener();
  EXPECT_EQ(LocalStore::GetString("GameProgressMgr.unlockSetpArr", ""), R"({"data":["Game"]})");
}

TEST_F(ListenerFixture, ARunStartAddsTheDaysTemporaryStepAndASceneTheLevelsEntry) {
  auto listener = NewListener();
  // Day 1 also unlocks EnterAny for good, but that step grants no car kinds, so Fish can only have
  // come from TempDay.
  worldComponent->onStartGameEvent.Raise(1);
  EXPECT_EQ(progress->temporaryUnlockSet(), std::set<std::string>{"TempDay"});
  EXPECT_TRUE(progress->unlockCarTypeSet().count(CarType::Fish));

  // Without a sequence the scene number is 0, which the first (night) entry covers.
  worldComponent->onEnterSceneEvent.Raise(SceneType::Night);
  // The level's step joins the day's step and does not replace it.
  EXPECT_EQ(progress->temporaryUnlockSet(), (std::set<std::string>{"TempDay", "TempNight"}));
  EXPECT_TRUE(progress->unlockCarTypeSet().count(CarType::Zombie));
  // The shared prefix "Temp" catches both temporary ids in one search.
  EXPECT_EQ(LocalStore::GetString("GameProgressMgr.unlockSetpArr", "").find("Temp"), std::string::npos)
      << "temporary steps are never saved";

  NewListener();  // "SystemScene" reloaded
  EXPECT_FALSE(progress->unlockCarTypeSet().count(CarType::Fish));
  EXPECT_FALSE(progress->unlockCarTypeSet().count(CarType::Zombie));
}

// No run start is raised first, so an id in the temporary set could only have come from the tunnel
// itself. EnterSceneAny still unlocks permanently, which this test leaves aside.
TEST_F(ListenerFixture, TunnelsTakeNoLevelStep) {
  auto listener = NewListener();
  worldComponent->onEnterSceneEvent.Raise(SceneType::Tunnel);
  EXPECT_TRUE(progress->temporaryUnlockSet().empty());
}

TEST_F(ListenerFixture, TemporaryStepIdsThatNameNoStepAddNothing) {
  auto listener = NewListener();
  // The warning counter is shared by the whole process, so tests compare it with a value taken
  // just before the call.
  int warnings = log::WarningCount();
  // An empty id means "no step configured" and is passed over silently, whereas an unknown id
  // reaches the setting's lookup and is reported there.
  listener->TemporayUnlockProgress("");
  EXPECT_EQ(log::WarningCount(), warnings);
  listener->TemporayUnlockProgress("Nowhere");
  EXPECT_EQ(log::LastWarning(), "GameProgressSetting: Nowhere Miss Config!");
  EXPECT_TRUE(progress->temporaryUnlockSet().empty());
}

TEST_F(ListenerFixture, InitializeSubscribesOnlyOnce) {
  auto listener = NewListener();
  // NewListener has already called Initialize, so this is the second call.
  listener->Initialize();
  int warnings = log::WarningCount();
  worldComponent->onStartGameEvent.Raise(1);
  // The set would look the same after a double add; the unchanged warning count below is what
  // proves that the handler ran once, since adding a temporary step again logs a warning.
  EXPECT_EQ(progress->temporaryUnlockSet(), std::set<std::string>{"TempDay"});
  EXPECT_EQ(log::WarningCount(), warnings) << "a second subscription would add the day's step twice";
}

TEST(GameProgressSceneNumberTest, CountsTheNonTunnelLevelsUpToTheCurrentOne) {
  // A tunnel lies between two scenes and keeps the number of the scene before it: level 2 gives 1,
  // level 3 gives 2. Levels outside the sequence stay within its numbers, with 0 giving 1 and 9
  // giving 2; only an empty sequence gives 0.
  const std::vector<LevelRoom> rooms = {{"NightScene", 3, 1, 1}, {"Tunnel", 1, 2, 0}, {"DayTimeScene", 3, 3, 1}};
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {9, 2}};
  for (auto [level, expected] : cases)
    EXPECT_EQ(GameProgressListenExecuter::GetSceneSn(rooms, level), expected) << "level " << level;
  EXPECT_EQ(GameProgressListenExecuter::GetSceneSn({}, 1), 0);
}

TEST(GameProgressSceneNumberTest, MapsASceneNumberToTheEntryCoveringIt) {
  DayLevelConfig day;
  // Counts add up along the list: the first entry covers 2 scenes and so takes 1 and 2, the second
  // covers 1 more and takes 3. Number 0 falls to the first entry, and 4 lies past the total of 3
  // and yields null.
  day.levelConfigs = {LevelSceneConfig{2, 3, "NightScene", 1, "A", false},
                      LevelSceneConfig{1, 3, "DayTimeScene", 1, "B", false}};
  const std::pair<int, const char*> cases[] = {{0, "A"}, {1, "A"}, {2, "A"}, {3, "B"}};
  for (auto [sceneSn, expected] : cases) {
    const LevelSceneConfig* entry = GameProgressListenExecuter::GetSceneConfigBySceneSn(day, sceneSn);
    // An assertion that stops the test, because the entry is dereferenced next.
    ASSERT_NE(entry, nullptr) << sceneSn;
    EXPECT_EQ(entry->temporayUnlockProgress, expected) << sceneSn;
  }
  EXPECT_EQ(GameProgressListenExecuter::GetSceneConfigBySceneSn(day, 4), nullptr);
}

// The shipped steps: a new player can play day 1, and each won day brings in what the next needs.
class ShippedProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { LocalStore::SetStore(PreferenceStore::OpenInMemory()); }
  void TearDown() override { LocalStore::SetStore(nullptr); }
  // Loaded while the fixture is constructed, which is before SetUp installs the store.
  std::shared_ptr<GameProgressSetting> setting = GameProgressSetting::Load(Resources());
};

TEST_F(ShippedProgressTest, StepsAreUniqueAndTheFirstStartUnlocksTheNightRoad) {
  // An empty table would let the uniqueness loop below pass without checking anything.
  ASSERT_FALSE(setting->setpArr.empty());
  std::set<std::string> ids;
  // insert reports false in second when the id is already there, so a repeated id is named in the
  // failure.
  for (const auto& step : setting->setpArr) EXPECT_TRUE(ids.insert(step.id).second) << step.id;

  auto mgr = std::make_shared<GameProgressMgr>(setting);
  // With null services there are no events to subscribe to, so the test calls OnPassLevel itself.
  // Initialize has to cope with these nulls and still unlock the enter-game steps.
  GameProgressListenExecuter first(mgr, setting, nullptr, nullptr, nullptr, nullptr);
  first.Initialize();
  EXPECT_EQ(mgr->unlockSceneSet(), std::set<SceneType>{SceneType::Night});
  for (CarType kind : {CarType::Block, CarType::Car, CarType::Dog}) EXPECT_TRUE(mgr->unlockCarTypeSet().count(kind));
  EXPECT_TRUE(mgr->unlockFunctionSet().count(GameProgressFunctionEnum::Plane));

  // The wins run in ascending order on one manager, so unlocks pile up as they would for a player.
  // The step ids must follow the pattern "PassDay1" to "PassDay6".
  for (int day = 1; day <= 6; ++day) {
    first.OnPassLevel(day, true, true);
    EXPECT_TRUE(mgr->unlockStepSet().count("PassDay" + std::to_string(day))) << day;
  }
  for (SceneType scene : {SceneType::DayTime, SceneType::Forest, SceneType::CommercialStreet, SceneType::GhostStreet})
    EXPECT_TRUE(mgr->IsSceneUnlocked(scene)) << static_cast<int>(scene);
  // None is the mark of a step without a scene and must never count as an unlocked one.
  EXPECT_FALSE(mgr->IsSceneUnlocked(SceneType::None));
  EXPECT_EQ(mgr->unlockFunctionSet().size(), 7u) << "all but the bag, which comes with the first item";
}

}  // namespace
}  // namespace hw
