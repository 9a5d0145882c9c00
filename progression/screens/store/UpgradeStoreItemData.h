#pragma once
// One row of the upgrade tab.
#include <functional>
#include <string>

#include "foundation/contracts/BaseItemConfig.h"

namespace hw {

class UpgradeStoreItemUI;

struct UpgradeStoreItemData {
  int index = 0;
  BaseItemConfig itemConfig;
  bool hasFullLevel = false;
  bool canUpgrade = false;
  int price = 0;
  std::string level;
  std::function<void(UpgradeStoreItemUI&)> onUpgradeCB;
};

}  // namespace hw
