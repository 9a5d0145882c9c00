/*
 * Checks when the start-up version check empties the player's save and when it must leave it
 * alone. Constructing GameUpgrade on an open store does the whole job: it reads the version,
 * clears the store if that is not the integer 1, and stamps 1. wiped() then tells which way it
 * went. The tests use real files so they can close and reopen a store, damage it, or change it
 * through a second SQLite connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/boot/GameUpgrade.h"

namespace hw {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder on disk, because an in-memory store could not show what survives
// a restart.
class GameUpgradeTest : public ::testing::Test {
 protected:
  fs::path folder;

  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name make a clash with another run's folder very unlikely.
    folder = fs::temp_directory_path() / ("hw_upgrade_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    // With an error code the removal reports failure instead of throwing, so a leftover file
    // cannot fail the test during clean-up.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // Sorted so the comparisons do not depend on the order in which the store lists its keys.
  static std::vector<std::string> SortedKeys(PreferenceStore& s) {
    auto keys = s.Keys();
    std::sort(keys.begin(), keys.end());
    return keys;
  }
};

TEST_F(GameUpgradeTest, OnlyVersionOneKeepsTheSave) {
  struct Case {
    const char* name;
    std::optional<int> version;
    bool kept;
  };
  // The version must equal 1 exactly: absent, a lower 0 and a higher 2 all lose the save.
  const Case cases[] = {{"absent", std::nullopt, false}, {"zero", 0, false}, {"two", 2, false}, {"one", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a folder of its own, so the stamp written by one cannot be read by the next.
    fs::path dir = folder / c.name;
    {
      // The inner scope closes the store before it is opened again below, so the upgrade sees what
      // reached the disk, as a new start would.
      auto store = PreferenceStore::Open(dir);
      ASSERT_TRUE(store->IsPersistent());
      // The "absent" case writes no key at all, which differs from storing 0.
      if (c.version) store->SetInt(GameUpgrade::kVersionKey, *c.version);
      store->SetInt("DAY_COUNT", 4);
      store->SetString("Repository2", R"({"data":[]})");
    }
    auto store = PreferenceStore::Open(dir);
    GameUpgrade upgrade(*store);
    EXPECT_EQ(upgrade.wiped(), !c.kept);
    if (c.kept) {
      EXPECT_EQ(SortedKeys(*store), (std::vector<std::string>{"DAY_COUNT", "GameVersion", "Repository2"}));
      EXPECT_EQ(store->GetInt("DAY_COUNT", 0), 4);
    } else {
      // In the "two" case, for example, DAY_COUNT and Repository2 are gone and only the new stamp
      // remains.
      EXPECT_EQ(SortedKeys(*store), std::vector<std::string>{"GameVersion"});
    }
    EXPECT_EQ(store->FindInt(GameUpgrade::kVersionKey), 1);

    // The stamp is on disk: the next start keeps what this run writes.
    store->SetInt("DAY_COUNT", 9);
    // Closed before the folder is opened again; upgrade was made on this store and is not used
    // past this point.
    store.reset();
    auto again = PreferenceStore::Open(dir);
    EXPECT_FALSE(GameUpgrade(*again).wiped());
    EXPECT_EQ(again->GetInt("DAY_COUNT", 0), 9);
  }
}

TEST_F(GameUpgradeTest, AVersionOfAnotherKindCountsAsAnotherVersion) {
  auto store = PreferenceStore::Open(folder);
  // The text "1" looks right but is not an integer, so the save is wiped and the key rewritten as
  // a number.
  store->SetString(GameUpgrade::kVersionKey, "1");
  store->SetInt("DAY_COUNT", 3);
  EXPECT_TRUE(GameUpgrade(*store).wiped());
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"GameVersion"});
  EXPECT_EQ(store->FindInt(GameUpgrade::kVersionKey), 1);
}

TEST_F(GameUpgradeTest, AnUnreadableSaveIsMovedAsideByTheStoreAndNeverEmptied) {
  const std::string damaged = "this is not a database, but it is the player's file";
  {
    std::ofstream out(folder / PreferenceStore::FileName, std::ios::binary);
    out << damaged;
  }
  auto store = PreferenceStore::Open(folder);
  // The store itself has already replaced the damaged file by the time the upgrade runs.
  ASSERT_TRUE(store->WasReset());
  GameUpgrade upgrade(*store);
  // The fresh store has no version either, but nothing of the player's was cleared by the upgrade,
  // so it does not report a wipe; it only adds the stamp.
  EXPECT_FALSE(upgrade.wiped());
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"GameVersion"});
  EXPECT_EQ(store->FindInt(GameUpgrade::kVersionKey), 1);

  // The moved-aside file still holds the player's bytes.
  int asideFiles = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // Keeps names that begin with the store's file name but are longer, which is how a moved-aside
    // copy is recognised. SQLite's -wal and -shm companions share that prefix and are skipped
    // next.
    if (name.rfind(PreferenceStore::FileName, 0) != 0 || name == PreferenceStore::FileName) continue;
    if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes == damaged) ++asideFiles;
  }
  // Exactly one copy with the same bytes: the file was neither lost, altered nor duplicated.
  EXPECT_EQ(asideFiles, 1);
}

// Another process renames the table under the store, so the store's reads fail (not "absent").
void RenameTable(const fs::path& file, const char* from, const char* to) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  // Table names cannot be bound as SQL parameters, so they are joined into the statement; callers
  // pass fixed names.
  std::string sql = std::string("ALTER TABLE ") + from + " RENAME TO " + to;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(GameUpgradeTest, AFailedReadOfTheVersionLeavesTheSaveUntouched) {
  auto store = PreferenceStore::Open(folder);
  ASSERT_TRUE(store->IsPersistent());
  store->SetInt(GameUpgrade::kVersionKey, 1);
  store->SetInt("DAY_COUNT", 5);
  // Saved first, since the rename goes through a separate connection that works on the file.
  store->Save();
  RenameTable(folder / PreferenceStore::FileName, "prefs", "prefs_away");
  // Confirms the setup: the read has to fail, not report an absent key, or the test would exercise
  // the wipe instead.
  EXPECT_EQ(store->ReadInt("DAY_COUNT").status, PrefRead::Failed);

  int warnings = log::WarningCount();
  GameUpgrade upgrade(*store);
  // A failed read says nothing about the version. Treating it as absent would erase a good save
  // over a passing error.
  EXPECT_FALSE(upgrade.wiped());
  EXPECT_GT(log::WarningCount(), warnings);
  EXPECT_NE(log::LastWarning().find("version check is skipped"), std::string::npos) << log::LastWarning();

  // With the table back under its name, the same open store must read the old values again, which
  // proves that nothing was cleared or stamped meanwhile.
  RenameTable(folder / PreferenceStore::FileName, "prefs_away", "prefs");
  EXPECT_EQ(SortedKeys(*store), (std::vector<std::string>{"DAY_COUNT", "GameVersion"}));
  EXPECT_EQ(store->GetInt("DAY_COUNT", 0), 5);
  // The three results stay distinct: Failed above, Absent for a key never written, Found for one
  // that exists.
  EXPECT_EQ(store->ReadInt("Missing").status, PrefRead::Absent);
  EXPECT_EQ(store->ReadInt("DAY_COUNT").status, PrefRead::Found);
}

}  // namespace
}  // namespace hw
