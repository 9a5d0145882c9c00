#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/TestAssets.h"

namespace hw {
namespace {

nlohmann::json Read(const std::string& rel) {
  std::ifstream in(test::AssetsDir() + "/" + rel);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str());
}

void EachNode(const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& fn) {
  if (node.is_object()) {
    fn(node);
    for (const auto& [key, value] : node.items()) EachNode(value, fn);
  } else if (node.is_array()) {
    for (const auto& value : node) EachNode(value, fn);
  }
}

const char* kLevelScenes[] = {
    "MainScene",       "NightScene", "NightHome", "DayTimeScene", "Tunnel", "ForestScene", "CommercialStreetScene",
    "GhostStreetScene"};

// The tutorial class each kind component in a scene document stands for.
std::set<std::string> KindClasses(const nlohmann::json& doc) {
  std::set<std::string> out;
  EachNode(doc, [&](const nlohmann::json& n) {
    if (!n.contains("type") || !n["type"].is_string()) return;
    std::string type = n["type"];
    if (type == "BaseActionTutorial" || type == "GrandmaShopTutorial" || type == "PlaneTutorial") out.insert(type);
    if (type == "EnableFunctionTutorial" || type == "CommonTutorial" || type == "CommonSceneStoryTutorial")
      out.insert(n.value("_tutorialClass", std::string()));
    if (type == "EnableFunctionTutorial") {
      EXPECT_TRUE(n["functionSwitch"].is_number_integer());
    }
  });
  return out;
}

TEST(TutorialDataTest, EveryTutorialHasAKindInAScene_AndEveryKindAConfiguration) {
  nlohmann::json tutorials = Read("data/tutorials.json");
  std::set<std::string> configured;
  for (const auto& t : tutorials) configured.insert(t["tutorialClass"].get<std::string>());
  std::set<std::string> placed;
  for (const char* scene : kLevelScenes) {
    SCOPED_TRACE(scene);
    nlohmann::json doc = Read(std::string("scenes/") + scene + ".json");
    std::set<std::string> kinds = KindClasses(doc);
    placed.insert(kinds.begin(), kinds.end());
    // Every road scene that can open a day carries the two menu kinds.
    bool opensDay = std::string(scene) != "Tunnel" && std::string(scene) != "NightHome";
    EXPECT_EQ(kinds.contains("EquipShopTutorial") && kinds.contains("BagTutorial"), opensDay);
  }
  EXPECT_EQ(placed, configured);
}

TEST(TutorialDataTest, EveryLineHasBothLanguagesAndEveryNamedObjectExists) {
  std::set<std::string> keys;
  {
    std::ifstream in(test::AssetsDir() + "/i18n/Localization.csv");
    std::string line;
    while (std::getline(in, line)) {
      std::string key = line.substr(0, line.find(','));
      std::string rest = line.substr(line.find(',') + 1);
      if (key.rfind("tutorial/", 0) == 0) {
        EXPECT_FALSE(rest.empty() || rest[0] == ',') << key << " has no Chinese text";
        keys.insert(key);
      }
    }
  }
  std::set<std::string> used;
  std::set<std::string> targets;
  EachNode(Read("data/tutorials.json"), [&](const nlohmann::json& n) {
    for (const char* said : {"dialog", "note", "failTipDialog"})
      if (n.contains(said) && n[said].is_string()) used.insert(n[said].get<std::string>());
    const std::string command = n.value("command", std::string());
    if (command == "ChangeEntityVisable" || command == "EnableEntityHighlight")
      targets.insert(n["target"].get<std::string>());
    for (const char* named : {"tipNode", "doBtnNode", "triggerName", "anchoredParent"})
      if (n.contains(named) && n[named].is_string()) targets.insert(n[named].get<std::string>());
  });
  for (const auto& key : used) EXPECT_TRUE(keys.contains(key)) << key << " has no row";
  for (const auto& key : keys) EXPECT_TRUE(used.contains(key)) << key << " is never said";
  std::set<std::string> names;
  auto collect = [&](const nlohmann::json& n) {
    if (n.contains("name") && n["name"].is_string()) names.insert(n["name"].get<std::string>());
  };
  for (const char* scene : kLevelScenes) EachNode(Read(std::string("scenes/") + scene + ".json"), collect);
  // What every level scene is built on.
  EachNode(Read("prefabs/level/LevelRig.json"), collect);
  for (const auto& target : targets) EXPECT_TRUE(names.contains(target)) << target << " is in no scene";
}

TEST(TutorialDataTest, TheTutorialArtIsDescribedAndUsed) {
  nlohmann::json art = Read("art/tutorial.json");
  std::set<std::string> described;
  for (const auto& [name, value] : art["sprites"].items()) described.insert(name);
  std::set<std::string> used;
  for (const char* prefab :
       {"prefabs/ui/TutorialCanvas.json", "prefabs/ui/RectMask.json", "prefabs/tutorial/AirWall.json",
        "prefabs/tutorial/HandTutorial.json", "scenes/MainScene.json"})
    EachNode(Read(prefab), [&](const nlohmann::json& n) {
      if (n.contains("sprite") && n["sprite"].is_string() && n["sprite"].get<std::string>().rfind("tutorial/", 0) == 0)
        used.insert(n["sprite"].get<std::string>());
      if (n.contains("avatarArr"))
        for (const auto& a : n["avatarArr"]) used.insert(a.get<std::string>());
    });
  EXPECT_EQ(used, described);
}

}  // namespace
}  // namespace hw
