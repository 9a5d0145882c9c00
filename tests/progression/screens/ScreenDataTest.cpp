/*
 * Checks the shipped screen files against each other without starting the engine. It gathers the
 * names that exist (sprites, text keys, templates) and the names the templates use, then compares
 * the sets both ways: a used name must exist, and a shipped template or screen sprite must be
 * used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

namespace fs = std::filesystem;

// The store, bag, day-chooser and map templates, their art and their texts.
TEST(ScreenDataTest, TheScreensTemplatesNameOnlyShippedArtTextsAndTemplatesAndTheirArtIsUsed) {
  fs::path root = AssetsDir();
  std::set<std::string> sprites, keys, templates, spritesUsed, keysUsed, templatesUsed;
  for (const auto& e : fs::directory_iterator(root / "art"))
    if (e.path().extension() == ".json") {
      auto art = ReadJsonFile(e.path());
      for (auto& [name, _] : art["sprites"].items()) sprites.insert(name);
    }
  std::ifstream csv(root / "i18n/Localization.csv");
  // The key is what stands before the first comma; a line without one goes in whole.
  for (std::string line; std::getline(csv, line);) keys.insert(line.substr(0, line.find(',')));

  int documents = 0;
  for (const char* folder : {"store", "bag", "chooselevel", "map"})
    for (const auto& e : fs::directory_iterator(root / "prefabs/ui" / folder)) {
      auto doc = ReadJsonFile(e.path());
      ++documents;
      // Builds the name in the form references use, without prefabs and the extension:
      // prefabs/ui/bag/X.json becomes ui/bag/X.
      templates.insert(std::string("ui/") + folder + "/" + e.path().stem().string());
      CollectStrings(doc, {"sprite", "levelBGArr", "halloweenPassStamp", "normalPassStamp"}, spritesUsed, true);
      CollectStrings(doc, {"translationName"}, keysUsed, true);
      CollectStrings(doc,
                     {"itemTemplate", "cardNodeTemplates", "levelPointTemplate", "solidLineTemplate",
                      "dottedLineTemplate", "arrowTemplate", "prefab"},
                     templatesUsed, true);
      if (doc["root"].contains("components"))
        for (auto& c : doc["root"]["components"])
          if (c.value("type", "") == "ChooseLevelUI") {
            // This component names only a folder, so its two templates are added by hand. The
            // names are simply joined, so the folder must end in a slash.
            templatesUsed.insert(c["templateFolder"].get<std::string>() + "LevelCard");
            templatesUsed.insert(c["templateFolder"].get<std::string>() + "EndItem");
          }
    }
  // Guards against passing on nothing: with empty folders the loops below would have nothing to
  // compare.
  EXPECT_GT(documents, 10);
  // Set by the code.
  keysUsed.insert({"ui/chooselevel/unlock", "ui/chooselevel/unlocked"});
  // Hosted by the level's interface and rig.
  for (const char* doc : {"prefabs/ui/LevelUI.json", "prefabs/level/LevelRig.json"})
    CollectStrings(ReadJsonFile(root / doc), {"prefab"}, templatesUsed, true);

  for (const auto& s : spritesUsed) EXPECT_TRUE(sprites.count(s)) << s << " has no art";
  for (const auto& k : keysUsed) EXPECT_TRUE(keys.count(k)) << k << " has no text";
  for (const auto& t : templatesUsed) {
    // References outside the four folders are skipped, because templates holds only names from
    // those.
    bool ours = t.rfind("ui/store/", 0) == 0 || t.rfind("ui/bag/", 0) == 0 || t.rfind("ui/chooselevel/", 0) == 0 ||
                t.rfind("ui/map/", 0) == 0;
    if (ours) {
      EXPECT_TRUE(templates.count(t)) << t << " is no template";
    }
  }
  for (const auto& t : templates) EXPECT_TRUE(templatesUsed.count(t)) << t << " is shipped but not used";
  // Only this art file must be used in full; the others just supply names.
  auto ours = ReadJsonFile(root / "art/screens.json");
  for (auto& [name, _] : ours["sprites"].items())
    EXPECT_TRUE(spritesUsed.count(name)) << name << " is drawn but not used";
}

}  // namespace
}  // namespace hw::test
