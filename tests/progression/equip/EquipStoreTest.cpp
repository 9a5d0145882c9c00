/*
 * Checks buying and unlocking in the equipment store and what each leaves in the save. A purchase
 * takes the caps, adds the item to the repository and writes the store's own record in one
 * transaction, so a rollback undoes them together. A store built later on the same save merges the
 * saved rows with the offer.
 */
#include <gmock/gmock.h>

#include "progression/equip/EquipStore.h"
#include "progression/repository/Repository.h"
#include "tests/progression/equip/StoreFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;

class EquipStoreTest : public StoreFixture {
 protected:
  std::shared_ptr<EquipStore> Build() { return std::make_shared<EquipStore>(config, repository, coinsShared, upload); }
  // Five rows give three items, since the row without an id is left out too. Day1 is at index 1 of
  // itemList.
  std::shared_ptr<EquipStoreConfig> config = std::make_shared<EquipStoreConfig>(EquipStoreConfig{{
      {"Open", 100, false, -1},
      {"Day1", 200, true, 1},
      {"", 5, false, -1},
      {"Open", 1, true, 3},  // a second row of one id: the first is kept
      {"Sold", 50, false, -1},
  }});
  std::shared_ptr<Repository> repository = std::make_shared<Repository>(nullptr);
};

TEST_F(EquipStoreTest, RefusalsChangeNothingAndAnExactPriceBuys) {
  auto shop = Build();
  ASSERT_EQ(shop->ItemCount(), 3);
  SetCaps(1000);
  // Bought first to give the table an item that is already sold.
  ASSERT_TRUE(shop->BuyItem("Sold"));
  struct Case {
    const char* what;
    std::string id;
    int caps;
    bool bought;
  };
  for (const Case& c :
       {Case{"absent", "Nope", 1000, false}, Case{"sold", "Sold", 1000, false}, Case{"locked", "Day1", 1000, false},
        Case{"one cap short", "Open", 99, false}, Case{"exact", "Open", 100, true}}) {
    SCOPED_TRACE(c.what);
    SetCaps(c.caps);
    // The whole saved text is compared, so a refusal that altered any flag would show.
    std::string before = LocalStore::GetString(EquipStore::kStoreKey, "");
    EXPECT_EQ(shop->BuyItem(c.id), c.bought);
    EXPECT_EQ(Caps(), c.bought ? c.caps - 100 : c.caps);
    if (!c.bought) {
      EXPECT_EQ(LocalStore::GetString(EquipStore::kStoreKey, ""), before);
    }
  }
  EXPECT_EQ(repository->GetItemNum("Open"), 1);
  EXPECT_THAT(upload->reports, ElementsAre("Buy:Sold:1:50", "Buy:Open:1:100"));
}

TEST_F(EquipStoreTest, APurchaseRaisesTheRepositoryEventBeforeTheStoreWritesAndBeforeOnBuyEquip) {
  auto shop = Build();
  SetCaps(100);
  std::vector<std::string> order;
  // Looks at the save at the moment of the event: "repository:written" would mean the store had
  // written its record too early.
  auto a = repository->onNewRepositoryEvent.Subscribe(
      [&] { order.push_back(LocalStore::HasKey(EquipStore::kStoreKey) ? "repository:written" : "repository"); });
  auto b = shop->OnBuyEquip.Subscribe([&] { order.push_back("bought"); });
  ASSERT_TRUE(shop->BuyItem("Open"));
  EXPECT_THAT(order, ElementsAre("repository", "bought"));
}

TEST_F(EquipStoreTest, ARolledBackPurchaseChangesNoKey) {
  auto shop = Build();
  SetCaps(500);
  // Taken after SetCaps, so the caps key is already in the set and a difference can come only from
  // the purchase.
  auto before = store->Keys();
  // A failure inside the purchase's transaction (here: a listener asking to roll back).
  auto fail = repository->onNewRepositoryEvent.Subscribe([] { LocalStore::BeginTransaction().Rollback(); });
  shop->BuyItem("Open");
  EXPECT_EQ(store->Keys(), before);
  EXPECT_EQ(Caps(), 500);
  EXPECT_FALSE(LocalStore::HasKey(Repository::kStoreKey));
}

TEST_F(EquipStoreTest, UnlocksAndTheMergeRuleOfTheSavedRecord) {
  auto shop = Build();
  shop->UnlockItem("Open");  // not locked: nothing, not new
  EXPECT_FALSE(shop->HaveNewEquip());
  shop->UnlockItem("Day1");
  EXPECT_FALSE(shop->GetItemInfo("Day1")->locked);
  EXPECT_TRUE(shop->HaveNewEquip());
  shop->CheckNewEquip();
  EXPECT_FALSE(shop->HaveNewEquip());

  // A saved lock survives only while the offer still locks the item; saved rows of items
  // the offer lost are dropped at the next write.
  LocalStore::SetList<EquipStoreItemSaveInfo>(
      EquipStore::kStoreKey, {{"Open", false, true, false}, {"Day1", false, true, true}, {"Gone", true, false, false}});
  auto reloaded = Build();
  EXPECT_FALSE(reloaded->GetItemInfo("Open")->locked);
  EXPECT_TRUE(reloaded->GetItemInfo("Day1")->locked);
  EXPECT_TRUE(reloaded->GetItemInfo("Day1")->isNew);
  // The stores share this config, so the edit reaches the next Build, where Day1 loses its saved
  // lock.
  config->itemList[1].configLocked = false;
  EXPECT_FALSE(Build()->GetItemInfo("Day1")->locked);
  reloaded->CheckNewEquip();
  // The rows follow the offer, so Sold, absent from the seeded save, comes third.
  auto rows = LocalStore::GetList<EquipStoreItemSaveInfo>(EquipStore::kStoreKey, {});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].itemTemplateId, "Sold");
}

}  // namespace
}  // namespace hw::test
