/*
 * Cross-checks the shipped tables by name: the item catalogue against the buff settings, then the
 * equipment offer and the upgrade prices against the catalogue. The first loop gathers the
 * equipment ids that the offer is checked against, so it has to run first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/data/Resources.h"
#include "progression/equip/EquipStoreConfig.h"
#include "progression/repository/ItemConfig.h"
#include "progression/upgrade/UpgradeStoreConfig.h"
#include "run/tables/GameSetting.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

TEST(ShippedStoreDataTest, EveryNameTheStoresAndTheCatalogueUseExists) {
  Resources assets(AssetsDir());
  auto items = ItemConfig::Load(assets);
  GameSetting setting;
  std::set<std::string> equipment;
  for (const auto& row : items->GetAllItemConfig()) {
    for (const auto& id : row.equipInfo.buffs)
      EXPECT_NE(setting.FindBuffConfig(id), nullptr) << row.templateID << " " << id;
    for (const auto& id : row.upgradeInfo.buffs)
      EXPECT_NE(setting.FindBuffConfig(id), nullptr) << row.templateID << " " << id;
    if (row.itemType == ItemType::Equip) equipment.insert(row.templateID);
  }
  auto offer = EquipStoreConfig::Load(assets);
  std::set<std::string> offered;
  std::set<int> days;
  for (const auto& row : offer->itemList) {
    EXPECT_TRUE(equipment.contains(row.itemTemplateId)) << row.itemTemplateId << " is no equipment";
    EXPECT_TRUE(offered.insert(row.itemTemplateId).second) << row.itemTemplateId << " offered twice";
    // Locked rows with an unlockDay of -1 are passed over; no two of the others may share a day.
    if (row.configLocked && row.unlockDay > 0) {
      EXPECT_TRUE(days.insert(row.unlockDay).second) << row.unlockDay;
    }
  }
  EXPECT_EQ(offered.size(), 27u);
  EXPECT_EQ(days, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  auto upgrades = UpgradeStoreConfig::Load(assets);
  ASSERT_EQ(upgrades->itemList.size(), 4u);
  for (const auto& row : upgrades->itemList) {
    std::string name(EnumName(row.itemType));
    EXPECT_EQ(row.price.size(), 8u) << name;
    EXPECT_TRUE(std::is_sorted(row.price.begin(), row.price.end())) << name;
    // Eight prices are the steps between nine levels, so the catalogue needs a row for level 0 as
    // well as for 1 to 8.
    for (int level = 0; level <= 8; ++level)
      EXPECT_NE(items->GetItemConfig(name + std::to_string(level)), nullptr) << name << level;
  }
}

}  // namespace
}  // namespace hw::test
