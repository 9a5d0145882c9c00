/*
 * Checks how GameProgressMgr merges permanent and temporary steps, what it writes to LocalStore
 * and which events it raises on the way. Steps go straight into the manager, without a listener or
 * real conditions. A test imitates a restart by creating a second manager over the same store:
 * permanent unlocks come back, temporary ones do not. The step table overlaps on purpose, so that
 * a target granted by two steps can be told from one granted by a single step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/store/LocalStore.h"
#include "progression/progress/GameProgressMgr.h"

namespace hw {
namespace {

using Way = UnlockCondition::UnlockType;
using Fn = GameProgressFunctionEnum;
using Store = GameProgressMgr::Store;

// The condition is the same for each row because these tests unlock steps directly and never
// evaluate it; only id and targets matter here.
GameProgressStepInfo Step(std::string id, SceneType scene, std::vector<CarType> kinds, std::vector<Fn> functions) {
  GameProgressStepInfo step;
  step.id = std::move(id);
  step.condition.unlockWay = Way::PassLevel;
  step.target.unlockScene = scene;
  step.target.unlockCarType = std::move(kinds);
  step.target.unlockFunction = std::move(functions);
  return step;
}

class GameProgressMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    // Car and Plane are granted by both Night and Forest, the Forest scene by Forest and TempFish,
    // and Monkey by Forest and TempMonkey. Fish and HideNPC belong to TempFish alone, so they show
    // whether that step is in effect.
    setting->setpArr = {
        Step("Night", SceneType::Night, {CarType::Block, CarType::Car}, {Fn::Plane}),
        Step("Forest", SceneType::Forest, {CarType::Monkey, CarType::Car}, {Fn::Plane, Fn::Bag}),
        Step("Quiet", SceneType::None, {}, {}),
        Step("TempFish", SceneType::Forest, {CarType::Fish}, {Fn::HideNPC}),
        Step("TempMonkey", SceneType::None, {CarType::Monkey}, {}),
    };
  }
  void TearDown() override { LocalStore::SetStore(nullptr); }

  // Each manager reads the store as it is constructed, so a second call shows what a restart would
  // find.
  std::unique_ptr<GameProgressMgr> NewMgr() { return std::make_unique<GameProgressMgr>(setting); }
  // The fallback text cannot be mistaken for a saved list, so a key that was never written shows
  // up clearly in a failure.
  static std::string Saved(const char* key) { return LocalStore::GetString(key, "<absent>"); }

  std::shared_ptr<GameProgressSetting> setting = std::make_shared<GameProgressSetting>();
};

TEST_F(GameProgressMgrTest, UnlockingAStepSavesItAndItsTargetsUnderTheProgressKeys) {
  auto mgr = NewMgr();
  mgr->UnlockSetp(setting->GetById("Night"));
  mgr->UnlockSetp(setting->GetById("Forest"));

  // Lists hold enum numbers in the order of unlocking, without repeats. Night writes car kinds 0
  // and 1; Forest offers Monkey and Car, and only Monkey, 7, is appended. Functions read 8 then 5
  // because Plane came before Bag, so the list is not sorted.
  EXPECT_EQ(Saved("GameProgressMgr.unlockSetpArr"), R"({"data":["Night","Forest"]})");
  EXPECT_EQ(Saved("GameProgressMgr.unlockScene"), R"({"data":[0,3]})");
  EXPECT_EQ(Saved("GameProgressMgr.unlockCarType"), R"({"data":[0,1,7]})");
  EXPECT_EQ(Saved("GameProgressMgr.unlockFunction"), R"({"data":[8,5]})");
  EXPECT_FALSE(LocalStore::HasKey("GameProgressMgr.Version")) << "nothing writes the version";
  EXPECT_EQ(mgr->unlockCarTypeSet(), (std::set<CarType>{CarType::Block, CarType::Car, CarType::Monkey}));
  EXPECT_TRUE(mgr->IsSceneUnlocked(SceneType::Forest));

  // The first manager is still alive but shares only the store and the setting with this one, so
  // these sets were read back from the saved lists.
  auto reloaded = NewMgr();
  EXPECT_EQ(reloaded->unlockStepSet(), (std::set<std::string>{"Night", "Forest"}));
  EXPECT_EQ(reloaded->unlockSceneSet(), (std::set<SceneType>{SceneType::Night, SceneType::Forest}));
  EXPECT_EQ(reloaded->unlockFunctionSet(), (std::set<Fn>{Fn::Plane, Fn::Bag}));
}

TEST_F(GameProgressMgrTest, AStepUnlocksOnceAndNoneSceneIsNeverSaved) {
  auto mgr = NewMgr();
  int updates = 0;
  auto connection = mgr->onUpdateCarTypeOrSceneEvent.Subscribe([&] { ++updates; });
  // Quiet has no targets at all, yet it still counts as a step: its id is saved and the update
  // event is raised. The second call finds the id and does neither.
  mgr->UnlockSetp(setting->GetById("Quiet"));
  mgr->UnlockSetp(setting->GetById("Quiet"));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Saved("GameProgressMgr.unlockSetpArr"), R"({"data":["Quiet"]})");
  // The key is absent, not an empty list: a step without a scene skips the scene write altogether.
  EXPECT_FALSE(LocalStore::HasKey("GameProgressMgr.unlockScene"));
  EXPECT_TRUE(mgr->unlockSceneSet().empty());
}

// Pins the order inside an unlock: the function enters the in-memory set, then its event is
// raised, then the list is written. A handler may therefore query the manager but will not yet
// find the function in the store.
TEST_F(GameProgressMgrTest, FunctionEventsOnlyForNewFunctionsButTheUpdateEventAlways) {
  auto mgr = NewMgr();
  std::vector<Fn> unlocked;
  std::vector<bool> savedAtEvent;
  int updates = 0;
  auto c1 = mgr->onUnlcokFunctionEvent.Subscribe([&](Fn function) {
    unlocked.push_back(function);
    EXPECT_EQ(mgr->unlockFunctionSet().count(function), 1u) << "in the set while the event runs";
    // Looks for the function's number in the saved text. At Plane's event the key is absent; at
    // Bag's the list holds 8 but not yet 5, so both entries are false.
    savedAtEvent.push_back(Saved("GameProgressMgr.unlockFunction").find(std::to_string(static_cast<int>(function))) !=
                           std::string::npos);
  });
  auto c2 = mgr->onUpdateCarTypeOrSceneEvent.Subscribe([&] { ++updates; });

  mgr->UnlockSetp(setting->GetById("Night"));
  EXPECT_EQ(unlocked, std::vector<Fn>{Fn::Plane});
  mgr->UnlockSetp(setting->GetById("Forest"));
  EXPECT_EQ(unlocked, (std::vector<Fn>{Fn::Plane, Fn::Bag})) << "Plane was saved already";
  EXPECT_EQ(savedAtEvent, (std::vector<bool>{false, false}));
  EXPECT_EQ(updates, 2);

  // All its kinds saved already: the list is still written and the update still raised.
  LocalStore::DeleteKey("GameProgressMgr.unlockCarType");
  setting->setpArr.push_back(Step("Again", SceneType::None, {CarType::Car}, {Fn::Plane}));
  mgr->UnlockSetp(setting->setpArr.back());
  EXPECT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(Saved("GameProgressMgr.unlockCarType"), R"({"data":[0,1,7]})");
}

// Temporary targets show up in the same query sets as permanent ones, but the saved step list
// stays at "Night". The unlock of Forest in the middle checks that rebuilding those sets does not
// lose what temporary steps added.
TEST_F(GameProgressMgrTest, TemporaryTargetsLastUntilTheNextLoad) {
  auto mgr = NewMgr();
  mgr->UnlockSetp(setting->GetById("Night"));
  mgr->AddTemporaryUnlockSetp("TempFish");
  mgr->AddTemporaryUnlockSetp("TempMonkey");
  EXPECT_TRUE(mgr->unlockCarTypeSet().count(CarType::Fish));
  EXPECT_TRUE(mgr->unlockCarTypeSet().count(CarType::Monkey));
  EXPECT_TRUE(mgr->IsSceneUnlocked(SceneType::Forest));
  EXPECT_TRUE(mgr->unlockFunctionSet().count(Fn::HideNPC));
  EXPECT_EQ(Saved("GameProgressMgr.unlockSetpArr"), R"({"data":["Night"]})") << "temporary steps are never saved";

  // Monkey also comes from a saved step now, so it survives the reload; Fish does not.
  mgr->UnlockSetp(setting->GetById("Forest"));
  EXPECT_TRUE(mgr->unlockCarTypeSet().count(CarType::Fish)) << "a permanent unlock keeps the temporary targets";

  auto reloaded = NewMgr();
  EXPECT_FALSE(reloaded->unlockCarTypeSet().count(CarType::Fish));
  EXPECT_TRUE(reloaded->unlockCarTypeSet().count(CarType::Monkey));
  EXPECT_FALSE(reloaded->unlockFunctionSet().count(Fn::HideNPC));
  EXPECT_TRUE(reloaded->temporaryUnlockSet().empty());
}

// Removal cannot simply erase the step's targets, since other steps may grant them too. TempFish
// takes Fish with it, but the Forest scene stays because the permanent Forest step also grants it,
// and Monkey stays through both Forest and TempMonkey.
TEST_F(GameProgressMgrTest, RemovingATemporaryStepDropsOnlyWhatItAloneAdded) {
  auto mgr = NewMgr();
  mgr->UnlockSetp(setting->GetById("Forest"));
  mgr->AddTemporaryUnlockSetp("TempMonkey");
  mgr->AddTemporaryUnlockSetp("TempFish");
  mgr->RemoveTemporaryUnlockSetp("TempFish");
  EXPECT_FALSE(mgr->unlockCarTypeSet().count(CarType::Fish));
  EXPECT_TRUE(mgr->unlockCarTypeSet().count(CarType::Monkey));
  EXPECT_TRUE(mgr->IsSceneUnlocked(SceneType::Forest)) << "saved by the Forest step";

  int warnings = log::WarningCount();
  // The step is already gone, so this call changes nothing and logs a warning that names it.
  mgr->RemoveTemporaryUnlockSetp("TempFish");
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  EXPECT_EQ(log::LastWarning(), "GameProgressMgr.RemoveTemporaryUnlockSetp: Unadd Step(TempFish)");
}

TEST_F(GameProgressMgrTest, AddingATemporaryStepTwiceWarnsOnceAndUpdatesOnce) {
  auto mgr = NewMgr();
  int updates = 0;
  auto connection = mgr->onUpdateCarTypeOrSceneEvent.Subscribe([&] { ++updates; });
  int warnings = log::WarningCount();
  mgr->AddTemporaryUnlockSetp("TempFish");
  // The repeat is turned away before the update event, which is why updates stays at 1 while one
  // warning is logged.
  mgr->AddTemporaryUnlockSetp("TempFish");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  EXPECT_EQ(log::LastWarning(), "GameProgressMgr.AddTemporaryUnlockSetp: Already Add Step(TempFish)");

  // A permanently unlocked step is never added as temporary, and says nothing.
  mgr->UnlockSetp(setting->GetById("Night"));
  // Unlocking Night has just raised an update of its own, so the count is taken afresh before the
  // next check.
  int before = updates;
  mgr->AddTemporaryUnlockSetp("Night");
  EXPECT_EQ(updates, before);
  EXPECT_EQ(mgr->temporaryUnlockSet().count("Night"), 0u);
}

// Whether a function is new is judged against the permanent unlocks, not the merged set. HideNPC
// is already visible through TempFish, which raised no function event, and the later permanent
// step must still announce it once.
TEST_F(GameProgressMgrTest, AFunctionFirstUnlockedForALoadRaisesItsEventWhenItBecomesPermanent) {
  auto mgr = NewMgr();
  std::vector<Fn> unlocked;
  auto connection = mgr->onUnlcokFunctionEvent.Subscribe([&](Fn f) { unlocked.push_back(f); });
  mgr->AddTemporaryUnlockSetp("TempFish");
  EXPECT_TRUE(unlocked.empty());
  setting->setpArr.push_back(Step("HideNpc", SceneType::None, {}, {Fn::HideNPC}));
  mgr->UnlockSetp(setting->setpArr.back());
  EXPECT_EQ(unlocked, std::vector<Fn>{Fn::HideNPC});
}

TEST_F(GameProgressMgrTest, SettingIndexWarnsOnMissingAndRepeatedIds) {
  // The repeated row goes in before the first lookup of this test; its different scene, DayTime,
  // shows which of the two rows was returned.
  setting->setpArr.push_back(Step("Night", SceneType::DayTime, {}, {}));
  int warnings = log::WarningCount();
  GameProgressStepInfo night = setting->GetById("Night");
  EXPECT_EQ(night.target.unlockScene, SceneType::Night) << "the first of two rows wins";
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  EXPECT_EQ(log::LastWarning(), "GameProgressSetting: Night Repeat Config!");

  GameProgressStepInfo missing = setting->GetById("Nope");
  // A missing id gives back an empty step that callers can test with exists(), along with a
  // warning.
  EXPECT_FALSE(missing.exists());
  EXPECT_EQ(log::LastWarning(), "GameProgressSetting: Nope Miss Config!");
}

TEST_F(GameProgressMgrTest, StoreVersionIsReadAsZeroAndWrittenOnlyWhenChanged) {
  Store store;
  EXPECT_EQ(store.version(), 0);
  // An absent key reads as 0, so setting 0 is no change and must not create the key.
  store.SetVersion(0);
  EXPECT_FALSE(LocalStore::HasKey(Store::kVersionKey));
  store.SetVersion(1);
  // The fallback of -1 keeps a missing key from passing as a written version.
  EXPECT_EQ(LocalStore::GetInt(Store::kVersionKey, -1), 1);
}

}  // namespace
}  // namespace hw
