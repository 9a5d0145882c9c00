#pragma once
// The pick-up item an aeroplane carries, as the plane module tells it what it is.
#include "foundation/factory/FactoryTypes.h"

namespace hw {

class IDroppedItem {
 public:
  virtual ~IDroppedItem() = default;
  virtual void SetItemType(DroppedItemType type) = 0;
};

}  // namespace hw
