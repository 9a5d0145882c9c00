/*
 * Cross-checks the shipped screen templates against the localization table, the placeholder art
 * and the places that may name a template. It first gathers sets of names by parsing the CSV and
 * JSON files, and compares them only at the end, because a template read early may be named only
 * by one read later. The same scan runs over the level interface, the scenes and the templates
 * themselves, so a nested template counts as used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/SpriteArt.h"
#include "progression/screens/achievement/AchievementUI.h"
#include "progression/screens/directory/DirectoryUI.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

namespace fs = std::filesystem;

// The achievement, catalogue and hidden-character templates: what they name exists, and each
// is used by the interface, a road scene, another template or the screens' code.
TEST(ScreenTemplatesTest, TheScreenTemplatesNameWhatExistsAndAreAllUsed) {
  const fs::path root = AssetsDir();
  SpriteArt art{root};
  art.Load();
  std::set<std::string> keys;
  {
    std::istringstream csv(ReadTextFile(root / "i18n/Localization.csv"));
    // The key is the text before the first comma. A line without a comma goes in whole, since find
    // then returns npos.
    for (std::string line; std::getline(csv, line);) keys.insert(line.substr(0, line.find(',')));
  }

  std::set<std::string> shipped;
  // These two names are constants in code and may appear in no JSON, so they start the set;
  // otherwise their templates could be reported as unused.
  std::set<std::string> referred = {AchievementUI::kCellTemplate, DirectoryUI::kCellTemplate};
  auto scan = [&](const nlohmann::json& doc) { CollectStrings(doc, {"prefab", "cellTemplate"}, referred); };
  scan(nlohmann::json::parse(ReadTextFile(root / "prefabs/ui/LevelUI.json")));
  for (const auto& e : fs::directory_iterator(root / "scenes")) scan(nlohmann::json::parse(ReadTextFile(e.path())));

  std::set<std::string> texts, sprites;
  auto templateFile = [&](const std::string& name) {
    SCOPED_TRACE(name);
    fs::path file = root / "prefabs" / (name + ".json");
    // A failed assertion leaves only this lambda, so the remaining templates are still checked.
    ASSERT_TRUE(fs::exists(file));
    auto doc = nlohmann::json::parse(ReadTextFile(file));
    shipped.insert(name);
    scan(doc);
    CollectStrings(doc, {"translationName"}, texts);
    CollectStrings(doc, {"sprite", "lockImg", "bottleCapImg"}, sprites);
  };
  templateFile("ui/RewardPopup");
  for (const char* folder : {"ui/achievement", "ui/directory", "ui/npc"})
    for (const auto& e : fs::directory_iterator(root / "prefabs" / folder))
      templateFile(std::string(folder) + "/" + e.path().stem().string());

  for (const auto& name : shipped) EXPECT_TRUE(referred.count(name)) << name << " is shipped but not used";
  for (const auto& k : texts) EXPECT_TRUE(keys.count(k)) << k << " has no row in Localization.csv";
  for (const auto& s : sprites) EXPECT_TRUE(art.Has(s)) << s << " has no placeholder art";
  for (const auto& name : referred) {
    // The scenes also name prefabs outside the interface folders; those are collected too but not
    // checked here.
    if (name.rfind("ui/", 0) == 0) {
      EXPECT_TRUE(fs::exists(root / "prefabs" / (name + ".json"))) << name;
    }
  }
}

}  // namespace
}  // namespace hw::test
