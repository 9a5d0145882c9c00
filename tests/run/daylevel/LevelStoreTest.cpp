/*
 * Checks how the pass and failure record of each day is read, changed and saved as JSON under one
 * LocalStore key. GetStore builds a record from the saved text, SetLevelData changes it in memory,
 * and Store writes it back, so a change without Store is not seen by the next GetStore. The tests
 * compare the exact saved text, because existing saves depend on its member names and order.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/store/LocalStore.h"
#include "run/daylevel/LevelStore.h"

namespace hw {
namespace {

class LevelStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { LocalStore::SetStore(PreferenceStore::OpenInMemory()); }
};

TEST_F(LevelStoreTest, ADayNeverPlayedReadsAsZeroAndCreatesNoEntry) {
  LevelStore store = LevelStore::GetStore();
  EXPECT_TRUE(store.init);
  EXPECT_EQ(store.GetLevelData(4), (LevelData{0, 0, 4, false}));
  EXPECT_TRUE(store.storeDict.empty());
  store.Store();
  EXPECT_EQ(LocalStore::GetString(LevelStore::StoreKey, ""), R"({"store":[]})");
}

TEST_F(LevelStoreTest, SavedFormIsTheExactJsonOfItsOneField) {
  LevelStore store = LevelStore::GetStore();
  // Day 3 is set before day 1, yet the saved list starts with day 1: rows are written in order of
  // day, not of insertion.
  store.SetLevelData({1, 2, 3, false});
  store.SetLevelData({0, 1, 1, true});
  store.Store();
  EXPECT_EQ(LocalStore::GetString(LevelStore::StoreKey, ""),
            R"({"store":[{"failCount":0,"passCount":1,"dayNum":1,"disableNew":true},)"
            R"({"failCount":1,"passCount":2,"dayNum":3,"disableNew":false}]})");
}

TEST_F(LevelStoreTest, TwoWinsAndALossSurviveAReload) {
  // Each round loads the record again, so the counts can add up only through the saved text.
  for (bool win : {true, false, true}) {
    LevelStore store = LevelStore::GetStore();
    // This is a copy; counting on it changes nothing in the store until SetLevelData puts it back.
    LevelData d = store.GetLevelData(3);
    (win ? d.passCount : d.failCount) += 1;
    store.SetLevelData(d);
    store.Store();
  }
  EXPECT_EQ(LevelStore::GetStore().GetLevelData(3), (LevelData{1, 2, 3, false}));
}

TEST_F(LevelStoreTest, ARepeatedDayInTheSavedListKeepsTheLaterRowAndWarns) {
  LocalStore::SetString(LevelStore::StoreKey,
                        R"({"store":[{"failCount":5,"passCount":0,"dayNum":2,"disableNew":false},)"
                        R"({"failCount":1,"passCount":1,"dayNum":2,"disableNew":true}]})");
  int warnings = log::WarningCount();
  LevelStore store = LevelStore::GetStore();
  EXPECT_GT(log::WarningCount(), warnings);
  EXPECT_EQ(store.GetLevelData(2), (LevelData{1, 1, 2, true}));
  // Saving after the load also cleans the text: the two rows for day 2 become one.
  store.Store();
  EXPECT_EQ(LocalStore::GetString(LevelStore::StoreKey, ""),
            R"({"store":[{"failCount":1,"passCount":1,"dayNum":2,"disableNew":true}]})");
}

TEST_F(LevelStoreTest, UnreadableSavedTextGivesAnEmptyRecord) {
  LocalStore::SetString(LevelStore::StoreKey, "{not json");
  LevelStore store = LevelStore::GetStore();
  EXPECT_TRUE(store.storeDict.empty());
  EXPECT_EQ(store.GetLevelData(1).passCount, 0);
}

}  // namespace
}  // namespace hw
