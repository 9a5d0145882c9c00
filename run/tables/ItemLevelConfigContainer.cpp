#include "run/tables/ItemLevelConfigContainer.h"

namespace hw {

const ItemLevelConfig* ItemLevelConfigContainer::getItemLevelConfig(DroppedItemType itemType, int level) const {
  const ItemLevelConfig* found = nullptr;
  for (const auto& config : itemLevelConfigs) {
    if (config.itemType != itemType || config.level != level) continue;
    if (found) return nullptr;  // ambiguous rows are a data error; neither is trusted
    found = &config;
  }
  return found;
}

}  // namespace hw
