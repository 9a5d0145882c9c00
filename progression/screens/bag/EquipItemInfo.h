#pragma once
// One row of the bag.
#include <functional>

#include "foundation/contracts/BaseItemConfig.h"

namespace hw {

class RepositoryItem;

struct EquipItemInfo {
  BaseItemConfig itemInfo;
  int index = 0;
  bool isNew = false;
  bool hasSelect = false;
  std::function<void(RepositoryItem&, int)> clickCB;
};

}  // namespace hw
