/*
 * Builds the upgrade rows from the store, serves them to a recycling list and carries out upgrades
 * clicked in a cell. MakeRecord turns a store row into a display record, both for a full rebuild
 * and for the single row that was just upgraded. After an attempt, OnUpgrade works out again which
 * rows can be paid for and sends the records to the cells on display. Rows stay in the store's
 * order, so a record's index is its position in itemData.
 */
#include "progression/screens/store/UpgradeStoreUI.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/util/EnumNames.h"
#include "progression/screens/store/UpgradeStoreItemUI.h"
#include "run/coin/CoinManager.h"

namespace hw {
namespace {
// The cost of the next level, or -1 when the row's price list has none.
int PriceAt(const UpgradeStoreGoodsInfo& goods, int level) {
  // The list is indexed by the current level: with prices 100 and 250, level 1 costs 250 and level
  // 2 gives -1.
  if (level < 0 || level >= static_cast<int>(goods.price.size())) return -1;
  return goods.price[static_cast<std::size_t>(level)];
}
bool CanUpgrade(const UpgradeStoreGoodsInfo& goods, int level, int caps) {
  int price = PriceAt(goods, level);
  // The price test keeps a missing price, -1, from counting as affordable. At a price of 250, 250
  // caps are enough and 249 are not.
  return level < IUpgradeStore::kMaxLevel && price >= 0 && caps >= price;
}
}  // namespace

void UpgradeStoreUI::InitDP(Container& container) {
  SetCollaborators({container.TryResolve<IUpgradeStore>(), container.TryResolve<IItemConfig>(),
                    HandleOf(container.TryResolve<CoinManager>()), container.TryResolve<IDirectoryMgr>()});
}

void UpgradeStoreUI::SetCollaborators(Collaborators c) { c_ = std::move(c); }

void UpgradeStoreUI::OnShow(bool) { ResetData(); }

int UpgradeStoreUI::SumCoin() const {
  CoinManager* coins = c_.coinMgr.Get();
  return coins ? coins->getSumCoin() : 0;
}

// Joins the store row, the catalogue entry and the current coin total into one record. It is a
// snapshot, so it has to be made again when the level changes.
UpgradeStoreItemData UpgradeStoreUI::MakeRecord(const UpgradeStoreItemInfo& row, int index) {
  UpgradeStoreItemData d;
  d.index = index;
  int level = row.level;
  d.hasFullLevel = level >= IUpgradeStore::kMaxLevel;
  d.canUpgrade = !d.hasFullLevel && CanUpgrade(row.goodsInfo, level, SumCoin());
  // The catalogue has one entry per type and level, so the id is the type's name followed by the
  // level, ending in 2 for level 2.
  std::string id = std::string(EnumName(row.goodsInfo.itemType)) + std::to_string(level);
  const BaseItemConfig* cfg = c_.itemConfig ? c_.itemConfig->GetItemConfig(id) : nullptr;
  if (cfg) {
    d.itemConfig = *cfg;
  } else {
    log::Warn("[UpgradeStoreUI].[ResetData]: no catalogue entry ", id);
    d.itemConfig.templateID = id;
  }
  // The row upgrades by this type, so it must be the store row's even when the entry is off.
  d.itemConfig.upgradeInfo.droppedItemType = row.goodsInfo.itemType;
  // A missing price is shown as 0 rather than -1; canUpgrade is already false in that case.
  d.price = d.hasFullLevel ? 0 : std::max(0, PriceAt(row.goodsInfo, level));
  d.level = std::to_string(level);
  Handle<UpgradeStoreUI> self = GetHandle<UpgradeStoreUI>();
  // Cells keep copies of this callback, so it holds a handle to the screen instead of a bare
  // pointer.
  d.onUpgradeCB = [self](UpgradeStoreItemUI& cell) {
    if (UpgradeStoreUI* ui = self.Get()) ui->OnUpgrade(cell);
  };
  return d;
}

void UpgradeStoreUI::ResetData() {
  itemData.clear();
  if (!c_.upgradeStore) return;
  // The size is read before the push, so the first row gets 0 and each index equals its position.
  for (const UpgradeStoreItemInfo& row : c_.upgradeStore->GetAllItem())
    itemData.push_back(MakeRecord(row, static_cast<int>(itemData.size())));
  if (RecyclingList* list = scrollRectList.Get()) {
    list->totalCount = static_cast<int>(itemData.size());
    list->SetDataSource(GetHandle<IRecyclingListSource>());
    list->RefillCells(0);
  }
}

void UpgradeStoreUI::OnUpgrade(UpgradeStoreItemUI& cell) {
  if (!c_.upgradeStore) return;
  // Index and type are copied out here because repainting the cell replaces its data, and the
  // handle lets the cell be checked again after the store has run.
  Handle<UpgradeStoreItemUI> clicked = cell.GetHandle<UpgradeStoreItemUI>();
  int idx = cell.data.index;
  DroppedItemType type = cell.data.itemConfig.upgradeInfo.droppedItemType;
  if (c_.upgradeStore->Upgrade(type)) {
    if (const UpgradeStoreItemInfo* row = c_.upgradeStore->GetItemInfo(type);
        row && idx >= 0 && idx < static_cast<int>(itemData.size())) {
      // The record is rebuilt at the new level, then given to the cell, and the event is raised
      // last: listeners such as the level pips read the cell's data and must find the new level
      // there.
      itemData[static_cast<std::size_t>(idx)] = MakeRecord(*row, idx);
      if (UpgradeStoreItemUI* c = clicked.Get()) {
        c->SetUpgradeStoreItemData(itemData[static_cast<std::size_t>(idx)]);
        c->onUpgradeSuccess.Raise();
      }
    }
    if (AudioEngine* audio = AudioEngine::Of(engine()))
      audio->PostEvent(SoundIds::EVENTS::PLAY_PURCHASE_UPGRADE, &gameObject());
    // This runs on each successful upgrade, so the same entry is passed again on later ones.
    if (c_.directoryMgr) c_.directoryMgr->unlockNewDirectory(DirectoryEnum::SaleUncle);
  }
  // Whatever happened, the caps may have changed: every row's button follows them. The
  // list recycles cells, so it is asked which cell shows each row.
  int caps = SumCoin();
  RecyclingList* list = scrollRectList.Get();
  for (UpgradeStoreItemData& d : itemData) {
    DroppedItemType t = d.itemConfig.upgradeInfo.droppedItemType;
    const UpgradeStoreItemInfo* row = c_.upgradeStore->GetItemInfo(t);
    int level = c_.upgradeStore->GetCurrLevel(t);
    // An item the store no longer returns gets a disabled button. Level and price are read from
    // the store again, since the records hold the level just as text.
    d.canUpgrade = row && CanUpgrade(row->goodsInfo, level, caps);
    if (!list) continue;
    // A row with no cell on display is skipped; its updated record waits in itemData until
    // ProvideData hands it out.
    if (GameObject* shown = list->CellAt(d.index)) shown->SendMessage("SetUpgradeStoreItemData", d);
  }
}

std::string UpgradeStoreUI::TemplateName(int) { return itemTemplate; }

void UpgradeStoreUI::ProvideData(GameObject& cell, int index) {
  if (index < 0 || index >= static_cast<int>(itemData.size())) return;
  // The message name must match the one the row registers in Awake.
  cell.SendMessage("SetUpgradeStoreItemData", itemData[static_cast<std::size_t>(index)]);
}

}  // namespace hw
