/*
 * Checks how difficulty sets are loaded from a manifest and its files into a holder, with the
 * shipped assets and with broken ones written to a temporary folder. LoadAssets reads the files
 * and reports trouble as warnings, Init then prepares the holder, and FindSetting looks up sets by
 * name, so the tests keep to that order. A bad entry costs at most that entry, while an unreadable
 * manifest makes the whole load fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "run/difficulty/DifficultyAssetLoader.h"
#include "run/difficulty/GameDiffcultySettingSet.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class DifficultyAssetLoaderTest : public test::EngineFixture {
 protected:
  GameDiffcultySettingSet* holder = nullptr;
  std::filesystem::path root;

  void SetUp() override {
    holder = engine.CreateGameObject("SystemScene")->AddComponent<GameDiffcultySettingSet>();
    // The folder carries the test's name, so tests of this fixture running at the same time do not
    // delete each other's files.
    root = std::filesystem::temp_directory_path() /
           ("hw_difficulty_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removes what an aborted earlier run may have left, which could otherwise supply a file that
    // a test expects to be absent.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data/difficulty");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded. It creates no folders; the path must lie in one made by SetUp.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
};

TEST_F(DifficultyAssetLoaderTest, ShippedSetsAllLoadWithoutWarnings) {
  // A relative path, so this test must run from the directory that contains the assets folder.
  Resources assets(std::filesystem::path("assets"));
  int before = log::WarningCount();
  ASSERT_TRUE(holder->LoadAssets(assets));
  holder->Init();
  EXPECT_EQ(log::WarningCount(), before) << log::LastWarning();
  // Equal sizes mean that no two sets share a name, since a repeated name would take a single
  // place in the dictionary.
  EXPECT_EQ(holder->dict.size(), holder->settings.size() + holder->levelSettings.size());
  for (const char* name : {"Default", "Day1", "Day2", "Day7", "Endless"})
    EXPECT_TRUE(holder->FindSetting(name)) << name;
  // Day2 names Day1 as parent and has no spit list of its own.
  EXPECT_EQ(holder->FindSetting("Day2")->eventConfig.spitlist, holder->FindSetting("Day1")->eventConfig.spitlist);
  EXPECT_TRUE(holder->FindSetting("Endless")->eventConfig.bigCarEventSwitch);
  SceneDiffcultyInfo info;
  EXPECT_TRUE(holder->FindSetting("Day1")->GetSceneDiffculty(SceneType::GhostStreet, 8, info));
  EXPECT_FALSE(holder->FindSetting("Day1")->GetSceneDiffculty(SceneType::Tunnel, 0, info));
}

TEST_F(DifficultyAssetLoaderTest, BadEntriesWarnWithTheFileAndTheGameGoesOn) {
  // Five things go wrong here: a text where Good needs a number, broken JSON in Garbled, no file
  // for Missing, a path as a set name, and an array where Unreadable needs an object.
  Write("data/difficulty/manifest.json",
        R"({"sceneDiffcultyAsset":"data/rates.csv","settings":["Good","Garbled","Missing","../Escape"],)"
        R"("levelSettings":["Child","Unreadable"]})");
  Write("data/difficulty/Good.json", R"({"eventConfig":{"baseCarEventInterval":"fast","ghostCountMax":6}})");
  Write("data/difficulty/Garbled.json", "{not json");
  Write("data/difficulty/Child.json", R"({"parent":"Good","initSpeedLevel":2})");
  Write("data/difficulty/Unreadable.json", "[1,2]");
  Write("data/rates.csv", "sceneType,diffculty,Car\nNight,1,1\n");
  Resources assets(root);

  int before = log::WarningCount();
  ASSERT_TRUE(holder->LoadAssets(assets));
  EXPECT_GE(log::WarningCount() - before, 5);
  // Called before the first lookup by name, and after LoadAssets has filled the lists.
  holder->Init();

  auto good = holder->FindSetting("Good");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->eventConfig.ghostCountMax, 6);
  EXPECT_EQ(good->eventConfig.baseCarEventInterval, 2);  // wrong type keeps the default
  // Unreadable named sets still exist with the default tuning; a missing or unsafe name does not.
  ASSERT_TRUE(holder->FindSetting("Garbled"));
  EXPECT_EQ(holder->FindSetting("Garbled")->eventConfig, GameEventConfig());
  ASSERT_TRUE(holder->FindSetting("Missing"));
  EXPECT_FALSE(holder->FindSetting("../Escape"));
  // A level setting without a readable object is dropped, unlike Garbled above, which stays with
  // default values.
  EXPECT_FALSE(holder->FindSetting("Unreadable"));
  ASSERT_TRUE(holder->FindSetting("Child"));
  // Child's file has no ghostCountMax, so the 6 comes from its parent Good.
  EXPECT_EQ(holder->FindSetting("Child")->eventConfig.ghostCountMax, 6);
  SceneDiffcultyInfo info;
  EXPECT_TRUE(good->GetSceneDiffculty(SceneType::Night, 1, info));
}

TEST_F(DifficultyAssetLoaderTest, UnreadableManifestLeavesTheHolderAsItWas) {
  // Put in beforehand to show that a failed load does not clear the list. The folder has no
  // manifest, as this test writes none.
  holder->settings.push_back(std::make_shared<GameDiffcultySettingSO>());
  Resources assets(root);
  int before = log::WarningCount();
  EXPECT_FALSE(holder->LoadAssets(assets));
  EXPECT_GE(log::WarningCount() - before, 1);
  EXPECT_EQ(holder->settings.size(), 1u);
}

TEST(DifficultyAssetLoaderNames, OnlyPlainNamesBecomeFiles) {
  for (const char* ok : {"Day1", "Big_Car-2"}) EXPECT_TRUE(DifficultyAssetLoader::IsValidSetName(ok)) << ok;
  // Separators, dots, colons and blanks are refused because the name becomes part of a file path;
  // the empty name is refused too.
  for (const char* bad : {"", "../x", "a/b", "a.json", "a b", "C:x"})
    EXPECT_FALSE(DifficultyAssetLoader::IsValidSetName(bad)) << bad;
}

}  // namespace
}  // namespace hw
