/*
 * Checks what tutorial progress survives from one manager to the next. Finished tutorials are
 * saved as JSON under kStoreKey, while a resume point goes to the local store or to the cache. A
 * new manager from Load() shares only those stores with the one before it, so what it reports must
 * come from them. The key kRecurKey holds either a version integer or the JSON of a resume point,
 * and both readings are covered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/PreferenceStore.h"
#include "foundation/store/CacheStore.h"
#include "foundation/store/LocalStore.h"
#include "tutorial/record/TutorialMgr.h"

namespace hw {
namespace {

class TutorialMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both stores are static and outlast a fixture, so they are reset before and after a test.
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    CacheStore::DeleteAll();
  }
  void TearDown() override {
    CacheStore::DeleteAll();
    LocalStore::SetStore(nullptr);
  }
  // A new instance, as at each load of "SystemScene".
  static std::unique_ptr<TutorialMgr> Load() { return std::make_unique<TutorialMgr>(nullptr, nullptr); }
  // The default text tells a missing key apart from an empty value.
  static std::string Saved() { return LocalStore::GetString(TutorialMgr::kStoreKey, "<none>"); }
};

TEST_F(TutorialMgrTest, AFreshStoreHasNothingDoneAndNoResumePoint) {
  auto mgr = Load();
  EXPECT_FALSE(mgr->recurTutorial().has_value());
  EXPECT_FALSE(mgr->HasCompleteGuide("BaseActionTutorial"));
  // Loading by itself must not write the key; the 2 expected further down comes from completing a
  // tutorial.
  EXPECT_FALSE(LocalStore::HasKey(TutorialMgr::kRecurKey));
  std::vector<std::string> finished;
  auto c = mgr->onFinishTutorialEvent.Subscribe([&](const std::string& n) { finished.push_back(n); });
  mgr->CompleteGuide("BaseActionTutorial");
  // A second completion adds no second name to the saved list, but the finish notice is raised
  // again.
  mgr->CompleteGuide("BaseActionTutorial");
  EXPECT_EQ(Saved(), R"({"_completeGuide":["BaseActionTutorial"]})");
  EXPECT_EQ(LocalStore::GetInt(TutorialMgr::kRecurKey, -1), 2);
  EXPECT_EQ(finished, (std::vector<std::string>{"BaseActionTutorial", "BaseActionTutorial"}));
  EXPECT_TRUE(Load()->HasCompleteGuide("BaseActionTutorial"));
  EXPECT_FALSE(Load()->HasCompleteGuide("baseactiontutorial"));
}

TEST_F(TutorialMgrTest, ThePreviousVersionsMarkerBecomesTheFirstTutorialDoneOnce) {
  // A 1 under this key makes the load write a new list holding only the first tutorial and raise
  // the number to 2. The stored text is not JSON, so the load cannot depend on reading it.
  LocalStore::SetInt(TutorialMgr::kRecurKey, 1);
  LocalStore::SetString(TutorialMgr::kStoreKey, "old layout, never read");
  Load();
  EXPECT_EQ(Saved(), R"({"_completeGuide":["BaseActionTutorial"]})");
  EXPECT_EQ(LocalStore::GetInt(TutorialMgr::kRecurKey, -1), 2);
  auto second = Load();
  second->CompleteGuide("PlaneTutorial");
  // If the step ran again at 2, it would write the one-name list over this one and lose
  // PlaneTutorial.
  Load();
  EXPECT_EQ(Saved(), R"({"_completeGuide":["BaseActionTutorial","PlaneTutorial"]})");
  // The version integer reads as no resume point.
  EXPECT_FALSE(Load()->recurTutorial().has_value());
}

TEST_F(TutorialMgrTest, TheCachePointBeatsTheSavedOneAndCompletingDropsTheSavedOne) {
  auto mgr = Load();
  // The last argument picks the place: false saves the point in the local store, true keeps it in
  // the cache.
  mgr->SaveRecurIndex("GrandmaShopTutorial", 1, false);
  EXPECT_EQ(LocalStore::GetString(TutorialMgr::kRecurKey, ""),
            R"({"tutorialName":"GrandmaShopTutorial","recurIndex":1})");
  ASSERT_TRUE(Load()->recurTutorial().has_value());
  EXPECT_EQ(Load()->recurTutorial()->recurIndex, 1);

  mgr->SaveRecurIndex("PlaneTutorial", 2, true);
  // A cache point also removes the saved one, so the older point cannot come back once the cache
  // is empty.
  EXPECT_FALSE(LocalStore::HasKey(TutorialMgr::kRecurKey));
  ASSERT_TRUE(mgr->recurTutorial().has_value());
  EXPECT_EQ(mgr->recurTutorial()->tutorialName, "PlaneTutorial");

  mgr->CancelRecurIndex();
  EXPECT_FALSE(mgr->recurTutorial().has_value());

  mgr->SaveRecurIndex("GrandmaShopTutorial", 1, false);
  // The completed tutorial is not the one the point names, yet the point goes.
  mgr->CompleteGuide("PlaneTutorial");
  EXPECT_FALSE(mgr->recurTutorial().has_value());
}

TEST_F(TutorialMgrTest, ACachePointOutlivesASystemSceneReloadButNotTheProcess) {
  Load()->SaveRecurIndex("BaseActionTutorial", 0, true);
  auto reloaded = Load();
  ASSERT_TRUE(reloaded->recurTutorial().has_value());
  EXPECT_EQ(reloaded->recurTutorial()->tutorialName, "BaseActionTutorial");
  // Index 0 is a real resume point; having none is shown by the empty optional.
  EXPECT_EQ(reloaded->recurTutorial()->recurIndex, 0);
  CacheStore::DeleteAll();  // a new process starts with an empty cache
  EXPECT_FALSE(Load()->recurTutorial().has_value());
}

TEST_F(TutorialMgrTest, AnUnreadableSavedPointIsNoPoint) {
  LocalStore::SetString(TutorialMgr::kRecurKey, "{broken");
  EXPECT_FALSE(Load()->recurTutorial().has_value());
  // This is valid JSON but names no tutorial, so it does not count as a point either.
  LocalStore::SetString(TutorialMgr::kRecurKey, R"({"recurIndex":3})");
  EXPECT_FALSE(Load()->recurTutorial().has_value());
}

}  // namespace
}  // namespace hw
