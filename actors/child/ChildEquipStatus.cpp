/*
 * Keeps the worn items in two forms: equipMap_ holds an id per slot and scope, and equipSet_ holds
 * the ids that take effect. Load reads the saved ids, and Init checks them against the repository
 * and catalogue, so both the collaborators and Load must come before it. Later changes go through
 * ChangeSlot, which compares the effective item before and after and updates the set, the buffs
 * and the events together.
 */
#include "actors/child/ChildEquipStatus.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/contracts/IRepository.h"
#include "foundation/store/LocalStore.h"
#include "run/buff/BuffManager.h"

namespace hw {

void ChildEquipStatus::InitDP(Container& container) {
  // A reference set in the editor wins over the one in the container.
  if (!buffMgr) buffMgr = HandleOf(container.TryResolve<BuffManager>());
  SetCollaborators(container.TryResolve<IItemConfig>(), container.TryResolve<IRepository>());
}

void ChildEquipStatus::SetCollaborators(std::shared_ptr<IItemConfig> itemConfig,
                                        std::shared_ptr<IRepository> repository) {
  itemConfig_ = std::move(itemConfig);
  repository_ = std::move(repository);
}

void ChildEquipStatus::Load() {
  equipMap_.clear();
  equipSet_.clear();
  loaded_.clear();
  // An unreadable record reads as nothing worn.
  if (LocalStore::HasKey(StoreKey)) loaded_ = LocalStore::GetList<std::string>(StoreKey, {});
  // The ids count as worn from here on, before they are checked; Init takes out those that fail.
  equipSet_.insert(loaded_.begin(), loaded_.end());
}

void ChildEquipStatus::Init() {
  bool changed = false;
  for (const std::string& id : loaded_) {
    // Erases from equipSet_ and leaves loaded_ alone, so the loop and the reference to id stay
    // valid.
    auto drop = [&](const std::string& warning) {
      log::Warn("[ChildEquipStatus].[Init]: ", warning);
      equipSet_.erase(id);
      changed = true;
    };
    // Without a repository nothing counts as owned: every loaded id is dropped and an empty record
    // is saved, so the collaborators must be set before Init.
    if (!repository_ || repository_->GetItemNum(id) == 0) {
      drop("Not Find " + id + " item form repository");
      continue;
    }
    const BaseItemConfig* row = Equipment(id);
    if (!row) {
      drop(id + " is no equipment of the catalogue; dropped");
      continue;
    }
    Slot& slot = equipMap_[row->equipInfo.equipType];
    // For saved ids "a", "a" the first fills the slot and the second only asks for a new save. It
    // is not dropped, since that would take the worn "a" out of the set, and its buffs are not
    // added twice.
    if (slot[static_cast<int>(EquipScope::Global)] == id) {
      changed = true;  // saved twice: written once
      continue;
    }
    // The first saved item keeps the slot; a later, different one for it is dropped.
    if (!slot[static_cast<int>(EquipScope::Global)].empty()) {
      drop(id + " is a second saved item for its slot; dropped");
      continue;
    }
    // Written straight into the slot and not through ChangeSlot, so restoring saved items raises
    // no equip event.
    slot[static_cast<int>(EquipScope::Global)] = id;
    AddBuffs(id);
  }
  loaded_.clear();
  if (changed) Save();
}

// Null covers three cases: no catalogue, an unknown id, and an item whose equip type is None.
const BaseItemConfig* ChildEquipStatus::Equipment(const std::string& itemID) const {
  const BaseItemConfig* row = itemConfig_ ? itemConfig_->GetItemConfig(itemID) : nullptr;
  if (!row || row->equipInfo.equipType == EquipType::None) return nullptr;
  return row;
}

std::string ChildEquipStatus::ItemAt(EquipType type, EquipScope scope) const {
  auto it = equipMap_.find(type);
  return it == equipMap_.end() ? std::string{} : it->second[static_cast<int>(scope)];
}

std::string ChildEquipStatus::EffectiveItem(EquipType type) const {
  auto it = equipMap_.find(type);
  if (it == equipMap_.end()) return {};
  // Runs from the highest scope index down, so an item in a higher layer covers the ones below it.
  for (int s = EquipScopeNum - 1; s >= 0; --s)
    if (!it->second[s].empty()) return it->second[s];
  return {};
}

void ChildEquipStatus::ChangeSlot(EquipType type, EquipScope scope, const std::string& value) {
  auto it = equipMap_.find(type);
  if (it == equipMap_.end()) {
    // Clearing a slot that was never used must not create an entry for it.
    if (value.empty()) return;
    it = equipMap_.emplace(type, Slot{}).first;
  }
  // Taken as a copy, because the next line may overwrite the very string it came from.
  std::string before = EffectiveItem(type);
  it->second[static_cast<int>(scope)] = value;
  std::string after = EffectiveItem(type);
  // A change below a covering layer has no effect yet: if the Global item goes from A to B while a
  // higher scope holds C, both reads give C, and buffs, set and events stay as they are.
  if (before == after) return;
  if (!before.empty()) {
    equipSet_.erase(before);
    RemoveBuffs(before);
  }
  if (!after.empty()) {
    equipSet_.insert(after);
    AddBuffs(after);
    onEquipEvent.Raise(after);
  } else {
    // Raised with the slot type, since no item is left to name.
    onRemoveEquipEvent.Raise(type);
  }
}

void ChildEquipStatus::Equip(const std::string& itemID, EquipScope scope) {
  if (equipSet_.contains(itemID)) return;
  // Only Global items must be owned; the other scopes can hold items that the repository does not
  // have.
  if (scope == EquipScope::Global && (!repository_ || repository_->GetItemNum(itemID) == 0)) return;
  const BaseItemConfig* row = Equipment(itemID);
  if (!row) {
    log::Warn("[ChildEquipStatus].[Equip]: ", itemID, " is no equipment of the catalogue; ignored");
    return;
  }
  ChangeSlot(row->equipInfo.equipType, scope, itemID);
  if (scope == EquipScope::Global) Save();
}

void ChildEquipStatus::RemoveEquip(const std::string& itemID, EquipScope scope) {
  if (!equipSet_.contains(itemID)) return;
  const BaseItemConfig* row = Equipment(itemID);
  // The item must sit at the scope asked for, so one worn through another layer is not taken off.
  if (!row || ItemAt(row->equipInfo.equipType, scope) != itemID) return;
  ChangeSlot(row->equipInfo.equipType, scope, {});
  if (scope == EquipScope::Global) Save();
}

void ChildEquipStatus::ClearEquip(EquipScope scope) {
  // The types are copied first, because ChangeSlot raises events and a listener may change
  // equipMap_ during the loop.
  std::vector<EquipType> types;
  for (const auto& [type, slot] : equipMap_) types.push_back(type);
  for (EquipType type : types) ChangeSlot(type, scope, {});
  if (scope == EquipScope::Global) Save();
}

bool ChildEquipStatus::IsWearingLongWeapon() const {
  for (const std::string& id : equipSet_)
    if (const BaseItemConfig* row = Equipment(id); row && row->equipInfo.weaponType == WeaponType::LongWeapon)
      return true;
  return false;
}

void ChildEquipStatus::AddBuffs(const std::string& itemID) {
  BuffManager* buffs = buffMgr.Get();
  const BaseItemConfig* row = Equipment(itemID);
  if (!buffs || !row) return;
  for (const std::string& buff : row->equipInfo.buffs) buffs->addBuff(buff, 0);
}

void ChildEquipStatus::RemoveBuffs(const std::string& itemID) {
  BuffManager* buffs = buffMgr.Get();
  const BaseItemConfig* row = Equipment(itemID);
  if (!buffs || !row) return;
  for (const std::string& buff : row->equipInfo.buffs) buffs->removeBuff(buff);
}

void ChildEquipStatus::Save() const {
  std::vector<std::string> ids;
  // Ids are written in the map's order of equip types, not in the order they were put on.
  for (const auto& [type, slot] : equipMap_)
    if (const std::string& id = slot[static_cast<int>(EquipScope::Global)]; !id.empty()) ids.push_back(id);
  LocalStore::SetList(StoreKey, ids);
}

}  // namespace hw
