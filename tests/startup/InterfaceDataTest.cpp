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

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every value of the given member names anywhere in the document.
void Collect(const nlohmann::json& j, const std::set<std::string>& members, std::set<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (members.count(it.key()) && it->is_string() && !it->get<std::string>().empty()) out.insert(it->get<std::string>());
      Collect(*it, members, out);
    }
  } else if (j.is_array()) {
    for (auto& e : j) Collect(e, members, out);
  }
}

class InterfaceDataTest : public ::testing::Test {
 protected:
  fs::path root = AssetsDir();
  nlohmann::json ui = nlohmann::json::parse(Read(root / "prefabs/ui/LevelUI.json"));
  std::set<std::string> keys;

  void SetUp() override {
    std::istringstream csv(Read(root / "i18n/Localization.csv"));
    std::string line;
    while (std::getline(csv, line)) keys.insert(line.substr(0, line.find(',')));
  }
};

TEST_F(InterfaceDataTest, EveryTextTheInterfaceAndItsCodeNameHasARow) {
  std::set<std::string> used;
  Collect(ui, {"translationName"}, used);
  // Set by the screens' code.
  for (const char* k : {"ui/meter", "ui/meterRecord", "ui/endgame/unlock_success", "ui/endgame/unlock_fail",
                        "ui/endgame/none", "ui/tip/netbad", "ui/version", "ui/ad/playing", "ui/ad/error"})
    used.insert(k);
  EXPECT_GT(used.size(), 30u);
  for (const auto& k : used) EXPECT_TRUE(keys.count(k)) << k << " has no row in Localization.csv";
}

TEST_F(InterfaceDataTest, EveryInterfaceAnimationDocumentExistsAndIsUsed) {
  std::set<std::string> used;
  Collect(ui, {"controller", "clips"}, used);
  for (const auto& doc : used) EXPECT_TRUE(fs::exists(root / "anim" / (doc + ".json"))) << doc;
  for (const auto& e : fs::directory_iterator(root / "anim/ui"))
    EXPECT_TRUE(used.count("ui/" + e.path().stem().string())) << e.path() << " is shipped but not used";
}

TEST_F(InterfaceDataTest, TheShippedChannelAndProbeSettingsAreWhatTheDesktopExpects) {
  auto channel = nlohmann::json::parse(Read(root / "data/desktop_channel.json"));
  EXPECT_EQ(channel.value("award", ""), "reward");
  auto probes = nlohmann::json::parse(Read(root / "data/net_probes.json"));
  ASSERT_EQ(probes["urls"].size(), 3u);
  for (auto& u : probes["urls"]) EXPECT_EQ(u.get<std::string>().rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace hw::test
