#pragma once
// The item-level table with its lookup.
#include <vector>

#include "run/tables/ItemLevelConfig.h"

namespace hw {

class ItemLevelConfigContainer {
 public:
  std::vector<ItemLevelConfig> itemLevelConfigs;
  int levelMax = 3;

  // The one row of that type and level; nullptr when none or several match.
  const ItemLevelConfig* getItemLevelConfig(DroppedItemType itemType, int level) const;
};

}  // namespace hw
