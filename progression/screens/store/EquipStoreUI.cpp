/*
 * Turns the store's unlocked items into sorted row records and serves them to a recycling list.
 * Each showing rebuilds the records, and the list then asks for a template name and data by row
 * index. A click in a cell comes back through the record's callback to OnBuy, which finds the
 * record again by the index stored in the cell. The position in itemData and the record's index
 * must therefore stay equal.
 */
#include "progression/screens/store/EquipStoreUI.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/IItemConfig.h"
#include "progression/screens/store/EquipStoreItemUI.h"

namespace hw {

void EquipStoreUI::InitDP(Container& container) {
  SetCollaborators(container.TryResolve<IEquipStore>(), container.TryResolve<IItemConfig>());
}

void EquipStoreUI::SetCollaborators(std::shared_ptr<IEquipStore> equipStore, std::shared_ptr<IItemConfig> itemConfig) {
  equipStore_ = std::move(equipStore);
  itemConfig_ = std::move(itemConfig);
}

void EquipStoreUI::OnShow(bool) { ResetData(); }

void EquipStoreUI::ResetData() {
  itemData.clear();
  if (!equipStore_) return;
  // The records and their copies in cells hold this callback, so it carries a handle and does
  // nothing once the screen is gone.
  Handle<EquipStoreUI> self = GetHandle<EquipStoreUI>();
  auto onBuy = [self](EquipStoreItemUI& cell) {
    if (EquipStoreUI* ui = self.Get()) ui->OnBuy(cell);
  };
  for (const EquipStoreItemInfo& row : equipStore_->GetAllItem()) {
    if (row.locked) continue;
    EquipStoreItemData d;
    d.index = static_cast<int>(itemData.size());
    const BaseItemConfig* cfg = itemConfig_ ? itemConfig_->GetItemConfig(row.goodsInfo.itemTemplateId) : nullptr;
    if (cfg) {
      d.itemConfig = *cfg;
    } else {
      log::Warn("[EquipStoreUI].[ResetData]: no catalogue entry for ", row.goodsInfo.itemTemplateId);
      // The id is kept even without a catalogue entry, because OnBuy passes it to the store.
      d.itemConfig.templateID = row.goodsInfo.itemTemplateId;
    }
    d.hasSold = row.hasSold;
    d.price = row.goodsInfo.price;
    d.isNew = row.isNew;
    d.onBuyCB = onBuy;
    itemData.push_back(std::move(d));
  }
  // Stable, so rows of one price keep the store's order from one showing to the next.
  std::stable_sort(itemData.begin(), itemData.end(), [](const EquipStoreItemData& a, const EquipStoreItemData& b) {
    // For example, an unsold new row at 300 comes before an unsold older one at 100, and a sold
    // row at 50 comes last.
    if (a.hasSold != b.hasSold) return !a.hasSold;
    if (a.isNew != b.isNew) return a.isNew;
    return a.price < b.price;
  });
  // Sorting moved the records, so the indexes given while filling are stale; OnBuy would mark the
  // wrong row without this pass.
  for (std::size_t i = 0; i < itemData.size(); ++i) itemData[i].index = static_cast<int>(i);
  if (RecyclingList* list = scrollRectList.Get()) {
    list->totalCount = static_cast<int>(itemData.size());
    list->SetDataSource(GetHandle<IRecyclingListSource>());
    list->RefillCells(0);
  }
  // Called last, after the rows have copied their isNew flags, so this showing keeps the flags as
  // they were read.
  equipStore_->CheckNewEquip();
}

// A stale index, a sold row or a refused purchase leaves everything unchanged and silent. The row
// keeps its place after a purchase; the next ResetData sorts it among the sold ones.
void EquipStoreUI::OnBuy(EquipStoreItemUI& cell) {
  int idx = cell.data.index;
  if (idx < 0 || idx >= static_cast<int>(itemData.size())) return;
  EquipStoreItemData& d = itemData[static_cast<std::size_t>(idx)];
  if (d.hasSold || !equipStore_) return;
  if (!equipStore_->BuyItem(d.itemConfig.templateID)) return;
  // The cell holds its own copy of the record, so both are marked; otherwise a cell refilled from
  // itemData would show the row as unsold.
  d.hasSold = true;
  cell.data.hasSold = true;
  cell.SetSlod(true);
  if (AudioEngine* audio = AudioEngine::Of(engine()))
    audio->PostEvent(SoundIds::EVENTS::PLAY_PURCHASE_ITEM, &gameObject());
}

std::string EquipStoreUI::TemplateName(int) { return itemTemplate; }

void EquipStoreUI::ProvideData(GameObject& cell, int index) {
  if (index < 0 || index >= static_cast<int>(itemData.size())) return;
  cell.SendMessage("SetItemData", itemData[static_cast<std::size_t>(index)]);
}

}  // namespace hw
