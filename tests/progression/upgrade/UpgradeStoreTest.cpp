/*
 * Checks buying upgrades with caps and turning the resulting levels into effects and buffs. The
 * tests write saved rows to the local store and then build an upgrade store over them, so loading,
 * clamping, pricing and saving are all exercised. The last test uses the shipped configuration
 * through ItemLevelManager, while the others use a small price table made here.
 */
#include <gmock/gmock.h>

#include "engine/data/Resources.h"
#include "progression/repository/ItemConfig.h"
#include "progression/upgrade/ItemLevelManager.h"
#include "progression/upgrade/UpgradeStore.h"
#include "tests/progression/equip/StoreFixture.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using D = DroppedItemType;

class UpgradeStoreTest : public StoreFixture {
 protected:
  // Each call makes a fresh store over the same prices, coins and saved data, so a second call
  // acts like a restart of the game.
  std::shared_ptr<UpgradeStore> Build() { return std::make_shared<UpgradeStore>(config, coinsShared, upload); }
  // The price at index n buys the step from level n to n + 1. The third row repeats Mimi at a
  // price of 1; the first row wins, as the item count of 2 and the price of 70 at level 6 show.
  std::shared_ptr<UpgradeStoreConfig> config = std::make_shared<UpgradeStoreConfig>(UpgradeStoreConfig{{
      {D::Mimi, {10, 20, 30, 40, 50, 60, 70, 80}},
      {D::Libao, {5, 6}},  // short: levels 2 to 7 have no price
      {D::Mimi, {1, 1, 1, 1, 1, 1, 1, 1}},
  }});
};

TEST_F(UpgradeStoreTest, RefusalsAndUpgradesUpToTheTopLevel) {
  // SB has no price row, so it is not counted as an item.
  LocalStore::SetList<UpgradeStoreItemSaveInfo>(UpgradeStore::kStoreKey, {{D::Mimi, 6}, {D::SB, 3}});
  auto shop = Build();
  ASSERT_EQ(shop->ItemCount(), 2);
  struct Case {
    const char* what;
    D type;
    int caps;
    bool upgraded;
    int levelAfter;
  };
  // The cases run in order on one store, each starting from the level the last one left. Mimi pays
  // 70 at level 6 and 80 at level 7, then is full at 8; Libao pays 5 and 6, then has no price at
  // level 2.
  for (const Case& c : {Case{"absent", D::Fenda, 1000, false, 0}, Case{"one cap short", D::Mimi, 69, false, 6},
                        Case{"exact", D::Mimi, 70, true, 7}, Case{"7 to 8", D::Mimi, 80, true, 8},
                        Case{"full", D::Mimi, 1000, false, 8}, Case{"priced", D::Libao, 5, true, 1},
                        Case{"priced", D::Libao, 6, true, 2}, Case{"unpriced", D::Libao, 1000, false, 2}}) {
    SCOPED_TRACE(c.what);
    SetCaps(c.caps);
    EXPECT_EQ(shop->Upgrade(c.type), c.upgraded);
    EXPECT_EQ(shop->GetCurrLevel(c.type), c.levelAfter);
    // A refusal must not take any caps.
    if (!c.upgraded) {
      EXPECT_EQ(Caps(), c.caps);
    }
  }
  // Each report holds the level before the upgrade and the price paid; refusals send none.
  EXPECT_THAT(upload->reports, ElementsAre("UpgradeItem:Mimi:6:70", "UpgradeItem:Mimi:7:80", "UpgradeItem:Libao:0:5",
                                           "UpgradeItem:Libao:1:6"));
  // Neither a full item nor an unpriced level counts.
  SetCaps(100000);
  EXPECT_FALSE(shop->canUpgradeOneItem());
  auto rows = LocalStore::GetList<UpgradeStoreItemSaveInfo>(UpgradeStore::kStoreKey, {});
  ASSERT_EQ(rows.size(), 2u) << "the saved SB row is dropped at the write";
  EXPECT_EQ(rows[0].level, 8);
  // Read by a new store, which proves that the level was saved and not just held in memory.
  EXPECT_EQ(Build()->GetCurrLevel(D::Libao), 2);
}

TEST_F(UpgradeStoreTest, ASavedLevelOutsideTheRangeIsClampedAndCanUpgradeCountsTheCheapest) {
  // Levels are held to 0 through 8, so 12 becomes 8 and -3 becomes 0. Mimi is then full, which
  // leaves Libao's first price of 5 as the cheapest: 4 caps are too few and 5 are enough.
  LocalStore::SetList<UpgradeStoreItemSaveInfo>(UpgradeStore::kStoreKey, {{D::Mimi, 12}, {D::Libao, -3}});
  auto shop = Build();
  EXPECT_EQ(shop->GetCurrLevel(D::Mimi), 8);
  EXPECT_EQ(shop->GetCurrLevel(D::Libao), 0);
  SetCaps(4);
  EXPECT_FALSE(shop->canUpgradeOneItem());
  SetCaps(5);
  EXPECT_TRUE(shop->canUpgradeOneItem());
  int raised = 0;
  auto c = shop->OnBuyUpgrade.Subscribe([&] { ++raised; });
  EXPECT_TRUE(shop->Upgrade(D::Libao));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Caps(), 0);
}

TEST_F(UpgradeStoreTest, TheItemLevelsReadTheCatalogueRowOfTheCurrentLevel) {
  auto items = ItemConfig::Load(Resources(AssetsDir()));
  auto shipped = UpgradeStoreConfig::Load(Resources(AssetsDir()));
  auto shop = std::make_shared<UpgradeStore>(shipped, coinsShared, upload);
  GameObject* g = engine.CreateGameObject("Levels");
  auto* levels = g->AddComponent<ItemLevelManager>();
  levels->SetCollaborators(items, shop);
  struct Case {
    D type;
    int level;
    int effect;
    std::vector<std::string> buffs;
  };
  // The level picks the catalogue row: Mimi gives a numeric effect, 100 at level 0 and 500 at
  // level 8, while Libao, SB and Cart give buff ids. Cart has two at level 2, and their order is
  // part of the comparison.
  for (const Case& c : {Case{D::Mimi, 0, 100, {}}, Case{D::Mimi, 8, 500, {}}, Case{D::Libao, 3, 0, {"LIBAO_BUFF_L3"}},
                        Case{D::SB, 8, 0, {"SB_BUFF_L8"}},
                        Case{D::Cart, 2, 0, {"CART_BUFF_L2", "CART_BUFF_SUCK_COIN_L2"}}, Case{D::Fenda, 0, 0, {}}}) {
    SCOPED_TRACE(std::string(EnumName(c.type)) + std::to_string(c.level));
    LocalStore::SetList<UpgradeStoreItemSaveInfo>(UpgradeStore::kStoreKey, {{c.type, c.level}});
    // The saved row has just changed, so the same manager is handed a new store that loads it.
    levels->SetCollaborators(items, std::make_shared<UpgradeStore>(shipped, coinsShared, upload));
    EXPECT_EQ(levels->getEffect(c.type), c.effect);
    EXPECT_EQ(levels->getBuffIds(c.type), c.buffs);
  }
  // The legacy keys are made at the first start.
  Frames(2);
  for (const char* key : ItemLevelManager::kLegacyKeys) EXPECT_TRUE(LocalStore::HasKey(key)) << key;
}

}  // namespace
}  // namespace hw::test
