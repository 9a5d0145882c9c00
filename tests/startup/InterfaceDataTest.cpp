/*
 * Cross-checks the shipped asset files against each other without starting the engine. The
 * interface document is searched for the text keys and animation names it uses, and these are
 * compared with the localization table and the animation folder, so a missing row or a stray file
 * shows up by name.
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

class InterfaceDataTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so root has to stay above ui, which
  // reads a file below it.
  fs::path root = AssetsDir();
  nlohmann::json ui = nlohmann::json::parse(ReadTextFile(root / "prefabs/ui/LevelUI.json"));
  std::set<std::string> keys;

  void SetUp() override {
    std::istringstream csv(ReadTextFile(root / "i18n/Localization.csv"));
    // The key is the text before the first comma: "ui/version,a,b" gives "ui/version". A line
    // without a comma is kept whole.
    std::string line;
    while (std::getline(csv, line)) keys.insert(line.substr(0, line.find(',')));
  }
};

TEST_F(InterfaceDataTest, EveryTextTheInterfaceAndItsCodeNameHasARow) {
  std::set<std::string> used;
  CollectStrings(ui, {"translationName"}, used);
  // Set by the screens' code.
  for (const char* k : {"ui/meter", "ui/meterRecord", "ui/endgame/unlock_success", "ui/endgame/unlock_fail",
                        "ui/endgame/none", "ui/tip/netbad", "ui/version", "ui/ad/playing", "ui/ad/error"})
    used.insert(k);
  // Guards against a search that finds nothing: nine keys come from the code list, so more than 30
  // needs at least 22 from the document.
  EXPECT_GT(used.size(), 30u);
  for (const auto& k : used) EXPECT_TRUE(keys.count(k)) << k << " has no row in Localization.csv";
}

TEST_F(InterfaceDataTest, EveryInterfaceAnimationDocumentExistsAndIsUsed) {
  std::set<std::string> used;
  CollectStrings(ui, {"controller", "clips"}, used);
  // First direction: each animation the document names has a file. The loop after it goes the
  // other way, so an unused file in anim/ui fails too.
  for (const auto& doc : used) EXPECT_TRUE(fs::exists(root / "anim" / (doc + ".json"))) << doc;
  for (const auto& e : fs::directory_iterator(root / "anim/ui"))
    EXPECT_TRUE(used.count("ui/" + e.path().stem().string())) << e.path() << " is shipped but not used";
}

TEST_F(InterfaceDataTest, TheShippedChannelAndProbeSettingsAreWhatTheDesktopExpects) {
  auto channel = nlohmann::json::parse(ReadTextFile(root / "data/desktop_channel.json"));
  EXPECT_EQ(channel.value("award", ""), "reward");
  auto probes = nlohmann::json::parse(ReadTextFile(root / "data/net_probes.json"));
  ASSERT_EQ(probes["urls"].size(), 3u);
  // A match at position 0 means that the address starts with the https scheme.
  for (auto& u : probes["urls"]) EXPECT_EQ(u.get<std::string>().rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace hw::test
