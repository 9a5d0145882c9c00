#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "foundation/factory/PrefabPool.h"
#include "foundation/util/EnumNames.h"
#include "run/tables/GameSetting.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

nlohmann::json ReadJson(const std::string& rel) {
  std::ifstream in(AssetsDir() + "/" + rel);
  return nlohmann::json::parse(in, nullptr, false);
}

// Key -> (Chinese, English) of the shipped table.
std::map<std::string, std::pair<std::string, std::string>> Texts() {
  std::map<std::string, std::pair<std::string, std::string>> out;
  std::ifstream in(AssetsDir() + "/i18n/Localization.csv");
  std::string line;
  while (std::getline(in, line)) {
    std::stringstream cells(line);
    std::string key, zh, en;
    std::getline(cells, key, ',');
    std::getline(cells, zh, ',');
    std::getline(cells, en, ',');
    out[key] = {zh, en};
  }
  return out;
}

TEST(ShopDataTest, EveryGoodsRowHasItsTemplateTextsAndArt) {
  GameSetting setting;
  const auto texts = Texts();
  const auto art = ReadJson("art/shop.json")["sprites"];
  std::set<std::string> names, descs, templates;
  for (const GameGoodsConfig& row : setting.gameGoodsConfigContainer.configs) {
    SCOPED_TRACE(std::string(EnumName(row.goodsType)));
    names.insert(row.goodsName);
    descs.insert(row.desc);
    for (const std::string& key : {row.goodsName, row.desc}) {
      auto it = texts.find(key);
      ASSERT_NE(it, texts.end()) << key << " has no row";
      EXPECT_FALSE(it->second.first.empty()) << key << " has no Chinese";
      EXPECT_FALSE(it->second.second.empty()) << key << " has no English";
    }
    auto entry = PrefabPool::GoodsEntry(row.goodsType);
    ASSERT_TRUE(entry.has_value());
    const std::string prefab = PrefabPool::DefaultGameGoods()[*entry];
    templates.insert(prefab);
    const auto doc = ReadJson("prefabs/" + prefab + ".json");
    ASSERT_TRUE(doc.is_object()) << prefab;
    std::set<std::string> types;
    std::string sprite;
    for (const auto& c : doc["root"]["components"]) {
      types.insert(c.value("type", ""));
      if (c.value("type", "") == "SpriteRenderer") sprite = c.value("sprite", "");
    }
    EXPECT_TRUE(types.contains("Goods") && types.contains("ImageOutlineEffect") && types.contains("SpriteRenderer"));
    EXPECT_TRUE(art.contains(sprite)) << sprite;
  }
  EXPECT_EQ(names.size(), 22u);
  EXPECT_EQ(descs.size(), 26u);
  // Every shipped goods template belongs to a row.
  for (const auto& file : std::filesystem::directory_iterator(AssetsDir() + "/prefabs/goods"))
    EXPECT_TRUE(templates.contains("goods/" + file.path().stem().string())) << file.path();
}

TEST(ShopDataTest, TunnelShopNamesOnlyWhatExists) {
  const auto scene = ReadJson("scenes/Tunnel.json");
  ASSERT_TRUE(scene.is_object());
  std::set<std::string> paths;
  std::map<std::string, int> types;
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& n,
                                                                            const std::string& prefix) {
    const std::string path = prefix.empty() ? n.value("name", "") : prefix + "/" + n.value("name", "");
    paths.insert(path);
    for (const auto& c : n.value("components", nlohmann::json::array()))
      if (c.is_object()) ++types[c.value("type", "")];
    for (const auto& ch : n.value("children", nlohmann::json::array())) walk(ch, path);
  };
  for (const auto& o : scene["objects"]) walk(o, "");
  for (const char* t : {"GrandmaShop", "ShopExit", "TV", "Apo", "GrandmaShopDialogText", "GrandmaShopTipControl",
                        "GrandmaShopUI", "ApoReward", "RewardManager", "RepeatImageCustom", "AutoAdpaterUIControl"})
    EXPECT_EQ(types[t], 1) << t;
  std::set<std::string> shelves;
  std::function<void(const nlohmann::json&)> refs = [&](const nlohmann::json& n) {
    for (const auto& c : n.value("components", nlohmann::json::array())) {
      const std::string type = c.value("type", "");
      if (type.find("Shop") == std::string::npos && type != "TV" && type != "Apo" && type != "ApoReward") continue;
      for (const auto& [field, value] : c.items()) {
        if (field == "type" || field == "noteArrowTemplate") continue;
        auto check = [&](const nlohmann::json& v) {
          if (v.is_string() && v.get<std::string>().find('/') != std::string::npos) {
            EXPECT_TRUE(paths.contains(v.get<std::string>())) << type << "." << field << " " << v;
          }
        };
        if (value.is_array()) {
          for (const auto& v : value) check(v);
        } else {
          check(value);
        }
      }
    }
    for (const auto& ch : n.value("children", nlohmann::json::array())) refs(ch);
  };
  for (const auto& o : scene["objects"]) refs(o);
  EXPECT_TRUE(std::filesystem::exists(AssetsDir() + "/prefabs/shop/NoteArrow.json"));
  EXPECT_TRUE(std::filesystem::exists(AssetsDir() + "/skeletons/Apo.json"));
}

}  // namespace
}  // namespace hw::test
