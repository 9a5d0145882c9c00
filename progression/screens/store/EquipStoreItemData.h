#pragma once
// One row of the equipment tab.
#include <functional>

#include "foundation/contracts/BaseItemConfig.h"

namespace hw {

class EquipStoreItemUI;

struct EquipStoreItemData {
  int index = 0;
  BaseItemConfig itemConfig;
  bool hasSold = false;
  int price = 0;
  bool isNew = false;
  std::function<void(EquipStoreItemUI&)> onBuyCB;
};

}  // namespace hw
