#pragma once
// Stands in for the equipment store until it is built: it offers nothing, so nothing can be
// bought or unlocked and there is never a new item.
#include <string>
#include <vector>

#include "foundation/contracts/IEquipStore.h"

namespace hw {

class EquipStoreStandIn : public IEquipStore {
 public:
  int ItemCount() const override { return 0; }
  std::vector<EquipStoreItemInfo> GetAllItem() const override { return {}; }
  const EquipStoreItemInfo* GetItemInfo(const std::string& itemTemplateId) const override;
  bool BuyItem(const std::string& itemId) override;
  void UnlockItem(const std::string& itemId) override;
  void CheckNewEquip() override {}
  bool HaveNewEquip() const override { return false; }
};

}  // namespace hw
