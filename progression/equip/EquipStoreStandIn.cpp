/*
 * Answers every lookup with nullptr and every purchase with false, and ignores unlocks.
 */
#include "progression/equip/EquipStoreStandIn.h"

namespace hw {

const EquipStoreItemInfo* EquipStoreStandIn::GetItemInfo(const std::string&) const { return nullptr; }

bool EquipStoreStandIn::BuyItem(const std::string&) { return false; }

void EquipStoreStandIn::UnlockItem(const std::string&) {}

}  // namespace hw
