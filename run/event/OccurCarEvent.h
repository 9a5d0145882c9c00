#pragma once
// A road entity due at a game-clock time, entering from one side.
#include "foundation/types/GameTypes.h"

namespace hw {

struct OccurCarEvent {
  double beginTime = 0;
  VectorEvent vectorEvent = VectorEvent::None;
  CarType carType = CarType::None;

  OccurCarEvent() = default;
  OccurCarEvent(double beginTime, VectorEvent vectorEvent, CarType carType)
      : beginTime(beginTime), vectorEvent(vectorEvent), carType(carType) {}
  bool operator==(const OccurCarEvent&) const = default;
};

}  // namespace hw
