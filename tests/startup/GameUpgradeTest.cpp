#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/data/PreferenceStore.h"
#include "foundation/boot/GameUpgrade.h"

namespace hw {
namespace {

namespace fs = std::filesystem;

class GameUpgradeTest : public ::testing::Test {
 protected:
  fs::path folder;

  void SetUp() override {
    std::random_device rd;
    folder = fs::temp_directory_path() / ("hw_upgrade_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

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
  const Case cases[] = {{"absent", std::nullopt, false}, {"zero", 0, false}, {"two", 2, false}, {"one", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = folder / c.name;
    {
      auto store = PreferenceStore::Open(dir);
      ASSERT_TRUE(store->IsPersistent());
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
      EXPECT_EQ(SortedKeys(*store), std::vector<std::string>{"GameVersion"});
    }
    EXPECT_EQ(store->FindInt(GameUpgrade::kVersionKey), 1);

    // The stamp is on disk: the next start keeps what this run writes.
    store->SetInt("DAY_COUNT", 9);
    store.reset();
    auto again = PreferenceStore::Open(dir);
    EXPECT_FALSE(GameUpgrade(*again).wiped());
    EXPECT_EQ(again->GetInt("DAY_COUNT", 0), 9);
  }
}

TEST_F(GameUpgradeTest, AVersionOfAnotherKindCountsAsAnotherVersion) {
  auto store = PreferenceStore::Open(folder);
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
  ASSERT_TRUE(store->WasReset());
  GameUpgrade upgrade(*store);
  EXPECT_FALSE(upgrade.wiped());
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"GameVersion"});
  EXPECT_EQ(store->FindInt(GameUpgrade::kVersionKey), 1);

  // The moved-aside file still holds the player's bytes.
  int asideFiles = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(PreferenceStore::FileName, 0) != 0 || name == PreferenceStore::FileName) continue;
    if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes == damaged) ++asideFiles;
  }
  EXPECT_EQ(asideFiles, 1);
}

}  // namespace
}  // namespace hw
