/*
 * Sells the configured items for caps and keeps the sold, locked and new flags of each. The
 * constructor builds items_ from the offer and then lays the saved flags over it, after which the
 * list keeps its size. UnlockItem marks an item as new, CheckNewEquip clears that mark, and
 * BuyItem moves the caps and the item. Changes to the flags are saved by Write, which stores the
 * whole list.
 */
#include "progression/equip/EquipStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/contracts/IRepository.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/store/LocalStore.h"
#include "run/coin/CoinManager.h"

namespace hw {

EquipStore::EquipStore(std::shared_ptr<EquipStoreConfig> config, std::shared_ptr<IRepository> repository,
                       std::shared_ptr<CoinManager> coinManager, std::shared_ptr<IUserBehaviorUpload> upload)
    : config_(std::move(config)),
      repository_(std::move(repository)),
      coinManager_(HandleOf(coinManager)),
      upload_(std::move(upload)) {
  if (config_)
    for (const auto& row : config_->itemList) {
      // Saved flags and purchases find an item by its id, so a row without one is skipped.
      if (row.itemTemplateId.empty()) continue;
      if (Find(row.itemTemplateId)) {
        log::Warn("[EquipStore].[EquipStore]: ", row.itemTemplateId, " is offered twice; the first row is kept");
        continue;
      }
      items_.push_back(EquipStoreItemInfo{row, false, row.configLocked, false});
    }
  // Has to follow the loop, because saved flags are applied only to items already in the list.
  MergeSaved();
}

const EquipStoreItemInfo* EquipStore::Find(const std::string& itemId) const {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const EquipStoreItemInfo& i) { return i.goodsInfo.itemTemplateId == itemId; });
  return it == items_.end() ? nullptr : &*it;
}

EquipStoreItemInfo* EquipStore::Find(const std::string& itemId) {
  // Casting const away is allowed here, since this overload runs on a non-const store whose items
  // are not const either.
  return const_cast<EquipStoreItemInfo*>(std::as_const(*this).Find(itemId));
}

const EquipStoreItemInfo* EquipStore::GetItemInfo(const std::string& itemTemplateId) const {
  return Find(itemTemplateId);
}

void EquipStore::MergeSaved() {
  if (!LocalStore::HasKey(kStoreKey)) return;
  for (const auto& saved : LocalStore::GetList<EquipStoreItemSaveInfo>(kStoreKey, {})) {
    EquipStoreItemInfo* item = Find(saved.itemTemplateId);
    // Flags saved for an item that is no longer offered are ignored.
    if (!item) continue;
    item->hasSold = saved.hasSold;
    // A row the offer no longer locks loads unlocked; a saved unlock stays.
    item->locked = saved.locked && item->goodsInfo.configLocked;
    item->isNew = saved.isNew;
  }
}

// Only the id and the flags are saved; price and the other goods data come from the configuration
// at each load.
void EquipStore::Write() const {
  std::vector<EquipStoreItemSaveInfo> rows;
  rows.reserve(items_.size());
  for (const auto& i : items_) rows.push_back({i.goodsInfo.itemTemplateId, i.hasSold, i.locked, i.isNew});
  LocalStore::SetList(kStoreKey, rows);
}

bool EquipStore::BuyItem(const std::string& itemId) {
  EquipStoreItemInfo* item = Find(itemId);
  if (!item || item->hasSold || item->locked) return false;
  CoinManager* coins = coinManager_.Get();
  int price = item->goodsInfo.price;
  // A balance equal to the price is enough: 100 caps buy an item for 100, 99 do not.
  if (!coins || coins->getSumCoin() < price) return false;
  if (upload_) upload_->Buy(itemId, 1, price);
  {
    // The caps, the item and the sold flag land together or not at all.
    auto transaction = LocalStore::BeginTransaction();
    coins->changeSumCoin(-price);
    item->hasSold = true;
    if (repository_) repository_->AddItem(itemId, 1);
    Write();
  }
  // Raised after the transaction's block has closed, so listeners already find the item sold.
  OnBuyEquip.Raise();
  return true;
}

void EquipStore::UnlockItem(const std::string& itemId) {
  EquipStoreItemInfo* item = Find(itemId);
  // An item already unlocked is left alone, so a repeated call cannot mark it as new again.
  if (!item || item->hasSold || !item->locked) return;
  item->locked = false;
  item->isNew = true;
  Write();
}

void EquipStore::CheckNewEquip() {
  bool changed = false;
  for (auto& i : items_)
    if (i.isNew) {
      i.isNew = false;
      changed = true;
    }
  // One save covers all the cleared marks, and nothing is written when there were none.
  if (changed) Write();
}

bool EquipStore::HaveNewEquip() const {
  return std::any_of(items_.begin(), items_.end(), [](const EquipStoreItemInfo& i) { return i.isNew; });
}

}  // namespace hw
