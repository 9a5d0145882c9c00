#pragma once
// One road-entity kind's weight in a scene and difficulty.
#include "foundation/types/GameTypes.h"

namespace hw {

struct CarRate {
  CarType carType = CarType::Block;
  float rate = 0;

  CarRate() = default;
  CarRate(CarType carType, float rate) : carType(carType), rate(rate) {}
  bool operator==(const CarRate&) const = default;
};

}  // namespace hw
