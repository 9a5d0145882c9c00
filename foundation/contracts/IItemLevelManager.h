#pragma once
// What a pick-up item does at its current upgrade level, as the child asks when he takes it.
#include <string>
#include <vector>

#include "foundation/factory/FactoryTypes.h"

namespace hw {

class IItemLevelManager {
 public:
  virtual ~IItemLevelManager() = default;
  // The effect value of the item's current level; 0 without a catalogue row.
  virtual int getEffect(DroppedItemType itemType) const = 0;
  // The buff ids of the item's current level; none without a catalogue row.
  virtual std::vector<std::string> getBuffIds(DroppedItemType itemType) const = 0;
};

}  // namespace hw
