/*
 * Checks the values that identify a user and mark a notice as read, all kept in the preference
 * store behind LocalStore. LocalStore works on whichever store was last given to SetStore, so each
 * test installs one and takes it away again. Id and creation stamp are written at their first
 * read, and a GameUpgrade built over an outdated version empties the store, after which they are
 * made anew.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/data/PreferenceStore.h"
#include "foundation/boot/GameUpgrade.h"
#include "foundation/notice/NotifyMgr.h"
#include "foundation/store/LocalStore.h"
#include "foundation/user/UserInfo.h"
#include "foundation/util/DateUtil.h"

namespace hw {
namespace {

class IdentityTest : public ::testing::Test {
 protected:
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  void SetUp() override {
    // The version the tests start from; lowering or deleting it later is what makes GameUpgrade
    // reset the store.
    store->SetInt("GameVersion", 1);
    LocalStore::SetStore(store);
  }
  void TearDown() override { LocalStore::SetStore(nullptr); }
};

TEST_F(IdentityTest, TheIdIsAStableGuidUntilTheVersionResetEmptiesTheStore) {
  UserInfo info;
  EXPECT_FALSE(store->HasKey(UserInfo::USER_ID_STORE_KEY));
  std::string id = info.userId();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
  EXPECT_EQ(store->GetString(UserInfo::USER_ID_STORE_KEY, ""), id);
  // A second object gives the same id, so it comes from the store and not from the object.
  EXPECT_EQ(UserInfo().userId(), id);
  EXPECT_NE(UserInfo::NewGuid(), UserInfo::NewGuid());

  store->SetInt("GameVersion", 0);
  GameUpgrade reset(*store);
  // The reset happened in the constructor above. This object had already returned the old id, so a
  // new one shows that it keeps no copy of its own.
  std::string fresh = info.userId();
  EXPECT_NE(fresh, id);
  EXPECT_EQ(info.userId(), fresh);
}

TEST_F(IdentityTest, TheCreationStampIsTodaysDayStampStoredAtTheFirstRead) {
  UserInfo info;
  EXPECT_FALSE(store->HasKey(UserInfo::CREATED_TIMESTAMP_KEY));
  std::int64_t today = DateUtil::GetCurDayZoneTimestamp();
  EXPECT_EQ(info.createdTimestamp(), today);
  EXPECT_EQ(LocalStore::GetLong(UserInfo::CREATED_TIMESTAMP_KEY, 0), today);
  // A stored stamp wins over today's.
  LocalStore::SetLong(UserInfo::CREATED_TIMESTAMP_KEY, today - 5 * 86400);
  // Stamps count seconds, 86400 to a day, so this one lies five days back.
  EXPECT_EQ(info.createdTimestamp(), today - 5 * 86400);
}

TEST_F(IdentityTest, AnUnreadableStoredIdentityCountsAsAbsentAndIsKeptAside) {
  store->SetString(UserInfo::CREATED_TIMESTAMP_KEY, "not a number");
  store->SetString(UserInfo::USER_ID_STORE_KEY, "");
  UserInfo info;
  EXPECT_EQ(info.createdTimestamp(), DateUtil::GetCurDayZoneTimestamp());
  // The unreadable text is replaced by today's stamp but remains available in quarantine.
  EXPECT_EQ(store->QuarantinedTexts(UserInfo::CREATED_TIMESTAMP_KEY), std::vector<std::string>{"not a number"});
  std::string id = info.userId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(info.userId(), id);
}

TEST(IdentityAcrossProcesses, TheIdSurvivesClosingTheSave) {
  // The process id keeps parallel runs apart, and a directory left by an earlier run is removed
  // first.
  auto dir = std::filesystem::temp_directory_path() / ("hw-identity-processes-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::string first;
  {
    LocalStore::SetStore(PreferenceStore::Open(dir));
    first = UserInfo().userId();
    // LocalStore held the only reference, so this closes the store and the second read has to come
    // from disk.
    LocalStore::SetStore(nullptr);
  }
  LocalStore::SetStore(PreferenceStore::Open(dir));
  EXPECT_EQ(UserInfo().userId(), first);
  LocalStore::SetStore(nullptr);
  std::filesystem::remove_all(dir);
}

TEST_F(IdentityTest, TheNoticeIsNewUntilReadAndNewAgainAfterTheVersionReset) {
  NotifyMgr notices;
  EXPECT_TRUE(notices.hasNewMail());
  notices.readMail();
  EXPECT_FALSE(notices.hasNewMail());
  EXPECT_EQ(store->GetInt(NotifyMgr::NotifyHalloween, 0), 1);
  EXPECT_FALSE(NotifyMgr().hasNewMail());
  // A missing version triggers the reset just as a lower one does.
  store->DeleteKey("GameVersion");
  GameUpgrade reset(*store);
  EXPECT_TRUE(notices.hasNewMail());
}

}  // namespace
}  // namespace hw
