/*
 * Checks the shop's shipped data without running a shop. The goods table is compared with its
 * texts, templates and art, and the tunnel scene is read as JSON to check its object paths, tip
 * anchors and trigger heights. Scene objects are named by slash-separated paths, which one helper
 * builds by walking the tree. The tests pass over objects they do not recognise, so fixed counts
 * at the end of several checks catch an object that is missing altogether.
 */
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

// Key -> (Chinese, English) of the shipped table.
std::map<std::string, std::pair<std::string, std::string>> Texts() {
  // Splits each line at its first commas into key, Chinese and English. A cell that is not there
  // stays an empty string, which the goods test then reports as a missing text. If a key occurs
  // twice, the later line wins.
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
  const auto art = ReadAssetJson("art/shop.json")["sprites"];
  std::set<std::string> names, descs, templates;
  for (const GameGoodsConfig& row : setting.gameGoodsConfigContainer.configs) {
    SCOPED_TRACE(std::string(EnumName(row.goodsType)));
    names.insert(row.goodsName);
    descs.insert(row.desc);
    for (const std::string& key : {row.goodsName, row.desc}) {
      auto it = texts.find(key);
      // Stops the test at a key without a row, because the next lines read through the iterator.
      ASSERT_NE(it, texts.end()) << key << " has no row";
      EXPECT_FALSE(it->second.first.empty()) << key << " has no Chinese";
      EXPECT_FALSE(it->second.second.empty()) << key << " has no English";
    }
    auto entry = PrefabPool::GoodsEntry(row.goodsType);
    // Not every goods type need have an entry, and the value is used as an index on the next line,
    // so the test stops here if it is empty.
    ASSERT_TRUE(entry.has_value());
    const std::string prefab = PrefabPool::DefaultGameGoods()[*entry];
    // Collects the templates that the table uses, for the reverse check after the loop: a template
    // file that no row refers to fails there.
    templates.insert(prefab);
    const auto doc = ReadAssetJson("prefabs/" + prefab + ".json");
    ASSERT_TRUE(doc.is_object()) << prefab;
    std::set<std::string> types;
    std::string sprite;
    for (const auto& c : doc["root"]["components"]) {
      types.insert(c.value("type", ""));
      // Without a SpriteRenderer the name stays empty, so the art check reports the template as
      // well as the component check.
      if (c.value("type", "") == "SpriteRenderer") sprite = c.value("sprite", "");
    }
    EXPECT_TRUE(types.contains("Goods") && types.contains("ImageOutlineEffect") && types.contains("SpriteRenderer"));
    EXPECT_TRUE(art.contains(sprite)) << sprite;
  }
  // There are fewer names than descriptions, so some rows share a name but describe themselves
  // differently. Both numbers have to be updated when goods with new texts are added or removed.
  EXPECT_EQ(names.size(), 22u);
  EXPECT_EQ(descs.size(), 26u);
  // Every shipped goods template belongs to a row.
  for (const auto& file : std::filesystem::directory_iterator(AssetsDir() + "/prefabs/goods"))
    EXPECT_TRUE(templates.contains("goods/" + file.path().stem().string())) << file.path();
}

// A scene's objects with their paths ("Shop/Shelf0"), in document order.
std::vector<std::pair<std::string, nlohmann::json>> SceneNodes(const nlohmann::json& scene) {
  std::vector<std::pair<std::string, nlohmann::json>> out;
  // A std::function is used because the lambda has to call itself for the children. An object is
  // added before its children, so parents come first in the result.
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& n,
                                                                            const std::string& prefix) {
    const std::string path = prefix.empty() ? n.value("name", "") : prefix + "/" + n.value("name", "");
    out.emplace_back(path, n);
    for (const auto& ch : n.value("children", nlohmann::json::array())) walk(ch, path);
  };
  // Objects at the top of the scene start with an empty prefix, so their path is just their name,
  // with no leading slash.
  for (const auto& o : scene["objects"]) walk(o, "");
  return out;
}

TEST(ShopDataTest, TunnelShopNamesOnlyWhatExists) {
  const auto scene = ReadAssetJson("scenes/Tunnel.json");
  ASSERT_TRUE(scene.is_object());
  std::set<std::string> paths;
  std::map<std::string, int> types;
  for (const auto& [path, n] : SceneNodes(scene)) {
    paths.insert(path);
    for (const auto& c : n.value("components", nlohmann::json::array()))
      if (c.is_object()) ++types[c.value("type", "")];
  }
  // Each of these parts must occur exactly once in the scene. A type that is absent reads as 0
  // from the map and fails like a duplicate does.
  for (const char* t : {"GrandmaShop", "ShopExit", "TV", "Apo", "GrandmaShopDialogText", "GrandmaShopTipControl",
                        "GrandmaShopUI", "ApoReward", "RewardManager", "RepeatImageCustom", "AutoAdpaterUIControl"})
    EXPECT_EQ(types[t], 1) << t;
  std::set<std::string> shelves;
  // Walks the whole tree and looks at the components whose type contains Shop, plus the four types
  // named in the condition. Other components may hold strings with slashes that are not object
  // paths, so they are left alone.
  std::function<void(const nlohmann::json&)> refs = [&](const nlohmann::json& n) {
    for (const auto& c : n.value("components", nlohmann::json::array())) {
      const std::string type = c.value("type", "");
      if (type.find("Shop") == std::string::npos && type != "TV" && type != "Apo" && type != "ApoReward" &&
          type != "CommonRewardUI")
        continue;
      for (const auto& [field, value] : c.items()) {
        // The arrow template names a prefab and not an object in the scene, so looking it up among
        // the scene paths would fail. The arrow's prefab file is checked separately below.
        if (field == "type" || field == "noteArrowTemplate") continue;
        auto check = [&](const nlohmann::json& v) {
          // A string counts as an object path only if it contains a slash. Plain words, numbers
          // and nested objects pass unchecked.
          if (v.is_string() && v.get<std::string>().find('/') != std::string::npos) {
            EXPECT_TRUE(paths.contains(v.get<std::string>())) << type << "." << field << " " << v;
          }
        };
        // A field can hold one path or a list of them, such as the goods anchors of the tip
        // control, and each entry of a list is checked by itself.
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

// The tip control makes each arrow under its anchor at the anchor's own local x: only an
// anchor at x 0 puts the arrow over the shelf or the TV it names.
TEST(ShopDataTest, TheShopsTipArrowsHangFromAnchorsAtTheirOwnOrigin) {
  const auto scene = ReadAssetJson("scenes/Tunnel.json");
  ASSERT_TRUE(scene.is_object());
  std::map<std::string, nlohmann::json> nodes;
  // Indexing by full path keeps objects apart that share a name under different parents, and
  // matches how the tip control refers to its anchors.
  for (auto& [path, n] : SceneNodes(scene)) nodes[path] = n;
  std::vector<std::string> anchors;
  for (const auto& [path, n] : nodes)
    for (const auto& c : n.value("components", nlohmann::json::array()))
      if (c.value("type", "") == "GrandmaShopTipControl") {
        for (const auto& g : c["goods"]) anchors.push_back(g.get<std::string>());
        anchors.push_back(c.value("tv", ""));
      }
  // The anchors of the goods plus the one for the TV. The exact number also keeps the loop below
  // from passing on an empty list.
  ASSERT_EQ(anchors.size(), 4u);
  for (const auto& a : anchors) {
    ASSERT_TRUE(nodes.contains(a)) << a;
    // An anchor without a position counts as being at the origin, which is what the test wants, so
    // leaving the field out is allowed.
    const auto position = nodes[a].value("position", nlohmann::json::array({0, 0, 0}));
    EXPECT_EQ(position[0].get<float>(), 0.0f) << a;
  }
}

// The child's trigger on the road and on the shop's floor (2 up, at 0.7 scale) against the
// shop's triggers: the door answers the entrance query 5 above him on the road, and the
// shelves, the TV and the exit answer him only on the floor, so walking the road past the
// shop selects nothing there.
TEST(ShopDataTest, TheShopsTriggersMeetTheChildWhereHeStands) {
  const auto scene = ReadAssetJson("scenes/Tunnel.json");
  const auto kid = ReadAssetJson("prefabs/Child.json");
  ASSERT_TRUE(scene.is_object() && kid.is_object());
  float kidBottom = 0, kidTop = 0;
  for (const auto& c : kid["root"]["components"])
    if (c.value("type", "") == "BoxCollider2D") {
      // The offset gives the middle of the collider, so its lower edge is the offset minus half
      // the height. A collider with offset 1 and height 2 reaches from 0 to 2.
      kidBottom = c["offset"][1].get<float>() - c["size"][1].get<float>() / 2;
      kidTop = kidBottom + c["size"][1].get<float>();
    }
  // If the child had no box collider, both edges would still be 0 and the comparisons below would
  // mean nothing.
  ASSERT_GT(kidTop, kidBottom);
  const nlohmann::json* shop = nullptr;
  for (const auto& o : scene["objects"])
    if (o.value("name", "") == "Shop") shop = &o;
  ASSERT_NE(shop, nullptr);
  const float rootY = (*shop)["position"][1].get<float>();
  std::map<std::string, int> seen;
  for (const auto& ch : (*shop)["children"]) {
    // The tag decides what an object is, with its name as a fallback. The door is recognised by
    // its name whatever its tag.
    const std::string tag = ch.value("tag", ch.value("name", ""));
    if (tag != "Shelf" && tag != "TV" && tag != "ShopExit" && ch.value("name", "") != "Door") continue;
    EXPECT_EQ(ch.value("layer", ""), "Shop") << ch["name"];
    // The positions in the file are local, so the height of the shop's root has to be added to
    // that of its child.
    const float y = rootY + ch["position"][1].get<float>();
    for (const auto& c : ch["components"]) {
      if (c.value("type", "") != "BoxCollider2D") continue;
      EXPECT_TRUE(c.value("isTrigger", false)) << ch["name"];
      const float lo = y + c["offset"][1].get<float>() - c["size"][1].get<float>() / 2;
      const float hi = lo + c["size"][1].get<float>();
      if (ch.value("name", "") == "Door") {
        // The query's centre must lie strictly inside the door's trigger; touching an edge at 5 is
        // not enough.
        EXPECT_TRUE(lo < 5 && hi > 5) << "the entrance query's centre";
        ++seen["Door"];
        continue;
      }
      // The child on the road stands at height 0 and full scale, so a trigger that starts above
      // his top edge cannot overlap him there, wherever he walks.
      EXPECT_GT(lo, kidTop) << ch["name"] << " reaches the child on the road";
      // In the shop his edges are scaled by 0.7 and raised by 2, so edges at 0 and 2 would become
      // 2 and 3.4. Two ranges overlap when each starts below the end of the other, and that is
      // what the two comparisons test.
      EXPECT_TRUE(lo < 2 + kidTop * 0.7f && hi > 2 + kidBottom * 0.7f) << ch["name"] << " misses him in the shop";
      ++seen[tag];
    }
  }
  // The tally counts triggers. An object that is missing, renamed or without a box collider is
  // never compared above, and only this check of the whole map reveals it.
  EXPECT_EQ(seen, (std::map<std::string, int>{{"Door", 1}, {"Shelf", 3}, {"ShopExit", 1}, {"TV", 1}}));
}

}  // namespace
}  // namespace hw::test
