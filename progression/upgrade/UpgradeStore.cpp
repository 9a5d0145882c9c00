/*
 * Builds one entry per offered item type, lays the saved levels over them, then sells levels one
 * at a time against the coin balance. Lookups and purchases share items_, which gains rows in the
 * constructor alone; after that just the levels change. Upgrade and canUpgradeOneItem both price
 * through NextPrice, so they agree on what can be bought.
 */
#include "progression/upgrade/UpgradeStore.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/store/LocalStore.h"
#include "run/coin/CoinManager.h"

namespace hw {

UpgradeStore::UpgradeStore(std::shared_ptr<UpgradeStoreConfig> config, std::shared_ptr<CoinManager> coinManager,
                           std::shared_ptr<IUserBehaviorUpload> upload)
    : config_(std::move(config)), coinManager_(HandleOf(coinManager)), upload_(std::move(upload)) {
  if (config_)
    for (const auto& row : config_->itemList) {
      std::string name(EnumName(row.itemType));
      // Find sees the rows added so far, so a repeated type is caught here and each type keeps a
      // single level.
      if (Find(row.itemType)) {
        log::Warn("[UpgradeStore].[UpgradeStore]: ", name, " is offered twice; the first row is kept");
        continue;
      }
      if (row.price.size() < static_cast<std::size_t>(kMaxLevel))
        log::Warn("[UpgradeStore].[UpgradeStore]: ", name, " has ", row.price.size(), " of its ", kMaxLevel,
                  " prices; the unpriced levels cannot be bought");
      items_.push_back(UpgradeStoreItemInfo{row, 0});
    }
  if (!LocalStore::HasKey(kStoreKey)) return;
  for (const auto& saved : LocalStore::GetList<UpgradeStoreItemSaveInfo>(kStoreKey, {})) {
    UpgradeStoreItemInfo* item = Find(saved.itemType);
    // A saved type that is not on offer is skipped, and the next Write drops its level for good,
    // since it saves the items_ rows alone.
    if (!item) continue;
    if (saved.level < 0 || saved.level > kMaxLevel)
      log::Warn("[UpgradeStore].[UpgradeStore]: saved level ", saved.level, " of ", EnumName(saved.itemType),
                " is outside 0..", kMaxLevel, "; clamped");
    item->level = std::clamp(saved.level, 0, kMaxLevel);
  }
}

UpgradeStoreItemInfo* UpgradeStore::Find(DroppedItemType itemType) {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [itemType](const UpgradeStoreItemInfo& i) { return i.goodsInfo.itemType == itemType; });
  // The pointer goes into items_ and would dangle if the vector grew after construction.
  return it == items_.end() ? nullptr : &*it;
}

const UpgradeStoreItemInfo* UpgradeStore::GetItemInfo(DroppedItemType itemType) const {
  return const_cast<UpgradeStore*>(this)->Find(itemType);
}

int UpgradeStore::GetCurrLevel(DroppedItemType itemType) const {
  const UpgradeStoreItemInfo* item = GetItemInfo(itemType);
  return item ? item->level : 0;
}

// price[n] is the cost of going from level n to n + 1: an item at level 2 pays price[2], the third
// entry.
const int* UpgradeStore::NextPrice(const UpgradeStoreItemInfo& item) {
  if (item.level < 0 || item.level >= kMaxLevel) return nullptr;
  auto at = static_cast<std::size_t>(item.level);
  return at < item.goodsInfo.price.size() ? &item.goodsInfo.price[at] : nullptr;
}

bool UpgradeStore::Upgrade(DroppedItemType itemType) {
  UpgradeStoreItemInfo* item = Find(itemType);
  if (!item) return false;
  const int* price = NextPrice(*item);
  CoinManager* coins = coinManager_.Get();
  // A balance equal to the price is enough. The refusals come before the first change, so false
  // means nothing was spent, saved or reported.
  if (!price || !coins || coins->getSumCoin() < *price) return false;
  // Reported before the increment, so the upload gets the level being left, not the one reached.
  if (upload_) upload_->UpgradeItem(std::string(EnumName(itemType)), item->level, *price);
  {
    // The caps and the level land together or not at all.
    auto transaction = LocalStore::BeginTransaction();
    coins->changeSumCoin(-*price);
    ++item->level;
    Write();
  }
  // Raised once the transaction's scope has closed, so a listener that asks for the level gets the
  // new one.
  OnBuyUpgrade.Raise();
  return true;
}

bool UpgradeStore::canUpgradeOneItem() const {
  CoinManager* coins = coinManager_.Get();
  if (!coins) return false;
  int caps = coins->getSumCoin();
  return std::any_of(items_.begin(), items_.end(), [caps](const UpgradeStoreItemInfo& i) {
    const int* price = NextPrice(i);
    return price && *price <= caps;
  });
}

void UpgradeStore::Write() const {
  std::vector<UpgradeStoreItemSaveInfo> rows;
  rows.reserve(items_.size());
  for (const auto& i : items_) rows.push_back({i.goodsInfo.itemType, i.level});
  LocalStore::SetList(kStoreKey, rows);
}

}  // namespace hw
