#pragma once
// One upgrade level of a pick-up item: parts to collect, caps per part, effect, buff.
#include <string>

#include "foundation/factory/FactoryTypes.h"

namespace hw {

struct ItemLevelConfig {
  DroppedItemType itemType = DroppedItemType::None;
  int level = 0;
  int partCount = 0;
  int bottleCapPerPart = 0;
  float effect = 0;
  std::string buffId;  // empty for none
};

}  // namespace hw
