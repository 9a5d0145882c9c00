#pragma once
// The child's equipment holder as the bag, the shop, the kick and the visuals reach it. One
// slot per equipment type, each with three layers; the highest non-empty one is worn.
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "foundation/contracts/ItemEnums.h"

namespace hw {

// Global: the player's own choice (saved); Level: bought in the shop this run; Temporary.
enum class EquipScope { Global = 0, Level = 1, Temporary = 2 };

class IChildEquipStatus {
 public:
  static constexpr int EquipScopeNum = 3;

  virtual ~IChildEquipStatus() = default;

  // A slot's worn item became this item.
  Event<std::string> onEquipEvent;
  // A slot has nothing worn any more.
  Event<EquipType> onRemoveEquipEvent;
  // The visuals should repack the skin.
  Event<> onPackageEquipEvent;

  // The worn item of every slot.
  virtual const std::set<std::string>& equipSet() const = 0;
  virtual void Equip(const std::string& itemID, EquipScope scope) = 0;
  virtual void RemoveEquip(const std::string& itemID, EquipScope scope) = 0;
  virtual void ClearEquip(EquipScope scope) = 0;
  virtual void PackageEquip() = 0;
  virtual bool IsWearingLongWeapon() const = 0;
};

}  // namespace hw
