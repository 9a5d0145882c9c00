#pragma once
// An aeroplane due at a game-clock time, carrying one pick-up item.
#include "foundation/factory/FactoryTypes.h"
#include "foundation/types/GameTypes.h"

namespace hw {

struct OccurPlaneEvent {
  double beginTime = 0;
  DroppedItemType itemType = DroppedItemType::None;
  VectorEvent vectorEvent = VectorEvent::None;

  OccurPlaneEvent() = default;
  // The side comes before the item here, unlike the field order.
  OccurPlaneEvent(double beginTime, VectorEvent vectorEvent, DroppedItemType itemType)
      : beginTime(beginTime), itemType(itemType), vectorEvent(vectorEvent) {}
  bool operator==(const OccurPlaneEvent&) const = default;
};

}  // namespace hw
