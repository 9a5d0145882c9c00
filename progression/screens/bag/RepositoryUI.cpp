/*
 * Runs the bag: it lists the owned items, shows the worn ones in the slots and wears or removes
 * equipment on a tap. ResetData builds equipItemArr from the repository under the current filter,
 * and the list then pulls rows from it by index. A row tap comes back through clickCB to
 * OnClickItem, and a slot tap through its event to OnClickEquipSlot. The array holds the selection
 * state, so a cell that scrolls in later shows it correctly.
 */
#include "progression/screens/bag/RepositoryUI.h"

#include <set>

#include "actors/child/IChildEquipStatus.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/contracts/IRepository.h"
#include "progression/screens/bag/EquipSlot.h"
#include "progression/screens/bag/RepositoryItem.h"
#include "run/ui/UIControl.h"

namespace hw {

void RepositoryUI::InitDP(Container& container) {
  InitDP(HandleOf(container.TryResolve<UIControl>()), container.TryResolve<IRepository>(),
         container.TryResolve<IItemConfig>(), container.TryResolve<IChildEquipStatus>());
}

void RepositoryUI::InitDP(Handle<UIControl> uiControl, std::shared_ptr<IRepository> repository,
                          std::shared_ptr<IItemConfig> itemConfig, std::shared_ptr<IChildEquipStatus> equipStatus) {
  uiControl_ = std::move(uiControl);
  repository_ = std::move(repository);
  itemConfig_ = std::move(itemConfig);
  equipStatus_ = std::move(equipStatus);
}

void RepositoryUI::OnCreated() {
  Handle<RepositoryUI> self = GetHandle<RepositoryUI>();
  if (Button* close = closeBtn.Get())
    close->onClick.AddListener([self] {
      RepositoryUI* bag = self.Get();
      if (!bag) return;
      if (UIControl* ui = bag->uiControl_.Get()) {
        ui->CloseRepositoryUI();
        ui->playClickBtnCommonAudio();
      }
    });
  // The map is filled from the editor's handles here, so SlotOf finds nothing before creation.
  // EquipType::None has no entry, and SlotOf answers null for it.
  slotMap = {{EquipType::Handheld, handheldSlot}, {EquipType::Hat, hatSlot}, {EquipType::Accessory, accessorySlot}};
  for (auto& [type, handle] : slotMap) {
    EquipSlot* slot = handle.Get();
    if (!slot) continue;
    EquipType t = type;
    Handle<EquipSlot> slotHandle = handle;
    // The links are kept as members, so the subscriptions last as long as the bag does.
    slotLinks_.push_back(slot->onClick.Subscribe([self, t, slotHandle] {
      RepositoryUI* bag = self.Get();
      EquipSlot* s = slotHandle.Get();
      if (bag && s) bag->OnClickEquipSlot(t, *s);
    }));
  }
}

const BaseItemConfig* RepositoryUI::Config(const std::string& id) const {
  return itemConfig_ ? itemConfig_->GetItemConfig(id) : nullptr;
}

EquipSlot* RepositoryUI::SlotOf(EquipType type) const {
  auto it = slotMap.find(type);
  return it == slotMap.end() ? nullptr : it->second.Get();
}

void RepositoryUI::OnShow(bool) { ResetData(); }

void RepositoryUI::OnHide(bool) {
  if (equipStatus_) equipStatus_->PackageEquip();
}

void RepositoryUI::ResetData() {
  equipItemArr.clear();
  Handle<RepositoryUI> self = GetHandle<RepositoryUI>();
  auto onClick = [self](RepositoryItem& cell, int idx) {
    if (RepositoryUI* bag = self.Get()) bag->OnClickItem(cell, idx);
  };
  // The worn set is read once, and both the rows' marks and the slots below are drawn from it.
  std::set<std::string> worn = equipStatus_ ? equipStatus_->equipSet() : std::set<std::string>{};
  if (repository_) {
    for (const auto& [id, stored] : repository_->GetAllItem()) {
      const BaseItemConfig* cfg = Config(id);
      if (!cfg) {
        log::Warn("[RepositoryUI].[ResetData]: no catalogue entry for ", id, "; the row is left out");
        continue;
      }
      // With a filter set, only equipment of that type stays; other kinds of item drop out too.
      if (equipFiltrate != EquipType::None &&
          (cfg->itemType != ItemType::Equip || cfg->equipInfo.equipType != equipFiltrate))
        continue;
      EquipItemInfo row;
      row.itemInfo = *cfg;
      // The index counts the rows kept, not the items owned. If the third owned item is the first
      // hat, it gets index 0 under the hat filter, and OnClickItem uses that number on
      // equipItemArr.
      row.index = static_cast<int>(equipItemArr.size());
      row.isNew = stored.isNew;
      row.hasSelect = worn.count(id) > 0;
      row.clickCB = onClick;
      equipItemArr.push_back(std::move(row));
    }
  }
  // A slot with nothing worn shows nothing, whatever it showed at the last showing.
  for (auto& [type, handle] : slotMap)
    if (EquipSlot* slot = handle.Get()) slot->SetEquipInfo(nullptr);
  // Worn items fill their slots even when the filter hides their rows.
  for (const std::string& id : worn) {
    const BaseItemConfig* cfg = Config(id);
    if (!cfg) continue;
    if (EquipSlot* slot = SlotOf(cfg->equipInfo.equipType)) {
      slot->SetEquipInfo(&cfg->equipInfo);
      slot->SetHasSelect(cfg->equipInfo.equipType == equipFiltrate);
    }
  }
  if (RecyclingList* list = scrollRectList.Get()) {
    // The count and the source must be in place before the refill, which asks for the cells.
    list->totalCount = static_cast<int>(equipItemArr.size());
    list->SetDataSource(GetHandle<IRecyclingListSource>());
    list->RefillCells(0);
  }
  // This comes after the rows have copied isNew, so the badges of this fill keep the state from
  // before the call.
  if (repository_) repository_->CheckNewItems();
}

void RepositoryUI::OnClickItem(RepositoryItem& cell, int idx) {
  // A cell could carry an index from before a refill, so it is checked against the current array.
  if (idx < 0 || idx >= static_cast<int>(equipItemArr.size())) return;
  EquipItemInfo& row = equipItemArr[static_cast<std::size_t>(idx)];
  row.hasSelect = !row.hasSelect;
  cell.SetSelect(row.hasSelect);
  // Other items only change their mark; wearing and the slots concern equipment alone.
  if (row.itemInfo.itemType != ItemType::Equip) return;
  const std::string id = row.itemInfo.templateID;
  const EquipInfoAsset equip = row.itemInfo.equipInfo;
  if (!row.hasSelect) {
    if (equipStatus_) equipStatus_->RemoveEquip(id, EquipScope::Global);
    if (EquipSlot* slot = SlotOf(equip.equipType)) slot->SetEquipInfo(nullptr);
    return;
  }
  if (equipStatus_) equipStatus_->Equip(id, EquipScope::Global);
  // One row per equipment type stays marked. If hat A at index 1 is worn and hat B at index 3 is
  // tapped, the loop skips 3 itself, clears 1 and stops, as no second hat can be marked.
  for (EquipItemInfo& other : equipItemArr) {
    if (other.index == idx || !other.hasSelect || other.itemInfo.itemType != ItemType::Equip ||
        other.itemInfo.equipInfo.equipType != equip.equipType)
      continue;
    other.hasSelect = false;
    // A row without a cell has nothing to slide; its cleared flag reaches it through ProvideData
    // when it is next shown.
    if (RecyclingList* list = scrollRectList.Get())
      if (GameObject* shown = list->CellAt(other.index))
        if (auto* otherCell = shown->GetComponent<RepositoryItem>()) otherCell->SetSelect(false);
    break;
  }
  if (EquipSlot* slot = SlotOf(equip.equipType)) slot->SetEquipInfo(&equip);
  if (AudioEngine* audio = AudioEngine::Of(engine()))
    audio->PostEvent(SoundIds::EVENTS::PLAY_DRESS_EQUIP, &gameObject());
}

void RepositoryUI::OnClickEquipSlot(EquipType type, EquipSlot& slot) {
  // The slot has already flipped its own flag. From a hat filter, a tap on the handheld slot
  // arrives selected: the hat's highlight goes off and the list shows handhelds. A second tap on
  // it arrives unselected and brings back the full list.
  if (slot.hasSelect() && type != equipFiltrate) {
    if (EquipSlot* old = SlotOf(equipFiltrate)) old->SetHasSelect(false);
    equipFiltrate = type;
    ResetData();
  } else if (!slot.hasSelect() && type == equipFiltrate) {
    equipFiltrate = EquipType::None;
    ResetData();
  }
}

std::string RepositoryUI::TemplateName(int) { return itemTemplate; }

void RepositoryUI::ProvideData(GameObject& cell, int index) {
  if (index < 0 || index >= static_cast<int>(equipItemArr.size())) return;
  cell.SendMessage("SetItemData", equipItemArr[static_cast<std::size_t>(index)]);
}

}  // namespace hw
