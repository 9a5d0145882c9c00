#pragma once
// What the child wears, a component of "SystemScene". Wearing an item adds the buffs its
// equipment lists, taking it off removes them. The Global items are saved under
// "ChildEquipStore1" as {"data":[ids]}; the Level and Temporary layers live with the holder.
// Saved ids the player no longer owns, or that name no equipment, are dropped at the first
// start and the record is written again.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/child/IChildEquipStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/BindsAs.h"

namespace hw {

class BuffManager;
class IItemConfig;
class IRepository;
struct BaseItemConfig;

class ChildEquipStatus : public Component,
                         public BindsAs<ChildEquipStatus, IChildEquipStatus>,
                         public IChildEquipStatus {
 public:
  static constexpr const char* StoreKey = "ChildEquipStore1";

  // Editor reference; found in the context when the document leaves it empty.
  Handle<BuffManager> buffMgr;

  void InitDP(Container& container) override;
  void SetCollaborators(std::shared_ptr<IItemConfig> itemConfig, std::shared_ptr<IRepository> repository);

  const std::set<std::string>& equipSet() const override { return equipSet_; }
  void Equip(const std::string& itemID, EquipScope scope) override;
  void RemoveEquip(const std::string& itemID, EquipScope scope) override;
  void ClearEquip(EquipScope scope) override;
  void PackageEquip() override { onPackageEquipEvent.Raise(); }
  bool IsWearingLongWeapon() const override;

  // The worn item of a slot; empty when none.
  std::string EffectiveItem(EquipType type) const;
  // The item of a slot at one scope; empty when none.
  std::string ItemAt(EquipType type, EquipScope scope) const;

  // Reads the saved ids (the creation hook).
  void Load();
  // Checks the loaded ids and wears them (the first start).
  void Init();

 protected:
  void Awake() override { Load(); }
  void Start() override { Init(); }

 private:
  using Slot = std::array<std::string, EquipScopeNum>;

  const BaseItemConfig* Equipment(const std::string& itemID) const;
  void ChangeSlot(EquipType type, EquipScope scope, const std::string& value);
  void AddBuffs(const std::string& itemID);
  void RemoveBuffs(const std::string& itemID);
  void Save() const;

  std::shared_ptr<IItemConfig> itemConfig_;
  std::shared_ptr<IRepository> repository_;
  std::map<EquipType, Slot> equipMap_;
  std::set<std::string> equipSet_;
  std::vector<std::string> loaded_;
};

}  // namespace hw
