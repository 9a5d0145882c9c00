/*
 * Tests the item catalogue in two ways: small inline texts show how faulty rows are handled, and
 * the shipped catalogue is checked against the tables that refer to it. Goods, buffs and pick-up
 * types name catalogue rows by string id, so a misspelt id would go unnoticed by the compiler; the
 * loops over the shipped data catch it here and print the id.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "progression/repository/ItemConfig.h"
#include "run/tables/GameSetting.h"

namespace hw {
namespace {

// Of the five entries, the row without an id and the bare 7 are dropped, leaving three. Both Duck
// rows stay in the full list, but a lookup returns the first. The two dropped entries and the
// repeat account for the three warnings expected at least.
TEST(ItemConfigTest, LooksUpByIdAndKeepsTheFirstOfTwoRows) {
  int warnings = log::WarningCount();
  auto config = ItemConfig::FromText(
      R"({"itemArr":[{"templateID":"Duck","itemType":1,"name":"first"},{"templateID":"Mimi0","itemType":2},)"
      R"({"templateID":"Duck","itemType":1,"name":"second"},{"itemType":1},7]})",
      "test.json");
  ASSERT_EQ(config->GetAllItemConfig().size(), 3u) << "rows without an id are left out";
  const BaseItemConfig* duck = config->GetItemConfig("Duck");
  ASSERT_NE(duck, nullptr);
  EXPECT_EQ(duck->name, "first");
  EXPECT_EQ(config->GetItemConfig("Mimi0")->itemType, ItemType::DroppedItem);
  EXPECT_EQ(config->GetItemConfig("Nothing"), nullptr);
  EXPECT_GE(log::WarningCount(), warnings + 3);
}

// The first text is valid JSON of the wrong shape, the second is cut off. Both must give a
// catalogue object with no rows, never null, since the result is dereferenced at once.
TEST(ItemConfigTest, TextThatIsNoCatalogueGivesAnEmptyOne) {
  EXPECT_TRUE(ItemConfig::FromText("[1,2]", "bad.json")->GetAllItemConfig().empty());
  EXPECT_TRUE(ItemConfig::FromText("{", "bad.json")->GetAllItemConfig().empty());
}

class ShippedCatalogueTest : public ::testing::Test {
 protected:
  std::shared_ptr<ItemConfig> config = ItemConfig::Load(Resources());
  GameSetting setting;
};

TEST_F(ShippedCatalogueTest, EveryGoodsEquipmentIsAnEquipmentRow) {
  ASSERT_FALSE(config->GetAllItemConfig().empty());
  for (const auto& goods : setting.gameGoodsConfigContainer.configs) {
    // Goods without an equipment id have no catalogue row to check.
    if (goods.equipId.empty()) continue;
    const BaseItemConfig* item = config->GetItemConfig(goods.equipId);
    ASSERT_NE(item, nullptr) << goods.equipId;
    EXPECT_EQ(item->itemType, ItemType::Equip) << goods.equipId;
    EXPECT_NE(item->equipInfo.equipType, EquipType::None) << goods.equipId;
    EXPECT_FALSE(item->equipInfo.hooks.empty()) << goods.equipId;
  }
}

TEST_F(ShippedCatalogueTest, EveryNamedBuffIsInTheBuiltInTable) {
  for (const auto& item : config->GetAllItemConfig()) {
    // A row can name buffs in its equipment part and in its upgrade part; both lists must resolve.
    for (const auto& id : item.equipInfo.buffs) EXPECT_NE(setting.FindBuffConfig(id), nullptr) << item.templateID;
    for (const auto& id : item.upgradeInfo.buffs) EXPECT_NE(setting.FindBuffConfig(id), nullptr) << item.templateID;
  }
}

TEST_F(ShippedCatalogueTest, UpgradeLevelsZeroToEightOfEachPickUpItem) {
  for (DroppedItemType type :
       {DroppedItemType::Mimi, DroppedItemType::Libao, DroppedItemType::SB, DroppedItemType::Cart}) {
    // Starts below zero so that an effect of 0 at level 0 still counts as a rise, and is reset for
    // each type.
    int lastEffect = -1;
    for (int level = 0; level <= 8; ++level) {
      // Ids join the enumerator's name and the level, as in "Mimi0", so a renamed enumerator needs
      // matching catalogue rows. Four types with nine levels make 36 rows.
      std::string id = std::string(EnumName(type)) + std::to_string(level);
      const BaseItemConfig* item = config->GetItemConfig(id);
      ASSERT_NE(item, nullptr) << id;
      EXPECT_EQ(item->itemType, ItemType::DroppedItem) << id;
      EXPECT_EQ(item->upgradeInfo.droppedItemType, type) << id;
      const auto& buffs = item->upgradeInfo.buffs;
      std::string n = std::to_string(level);
      if (type == DroppedItemType::Cart) {
        // Cart carries two buffs, and comparing vectors fixes their order as well.
        EXPECT_EQ(buffs, (std::vector<std::string>{"CART_BUFF_L" + n, "CART_BUFF_SUCK_COIN_L" + n})) << id;
      } else if (type == DroppedItemType::Libao) {
        EXPECT_EQ(buffs, std::vector<std::string>{"LIBAO_BUFF_L" + n}) << id;
      } else if (type == DroppedItemType::SB) {
        EXPECT_EQ(buffs, std::vector<std::string>{"SB_BUFF_L" + n}) << id;
      } else {
        EXPECT_GT(item->upgradeInfo.effect, lastEffect) << "bomb energy rises with the level: " << id;
        lastEffect = item->upgradeInfo.effect;
      }
    }
  }
}

}  // namespace
}  // namespace hw
