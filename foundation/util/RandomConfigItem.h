#pragma once
// Base of a weighted entry of a random table; derived records add their payload.
#include <tuple>

#include "engine/data/RecordField.h"

namespace hw {

struct RandomConfigItem {
  int rate = 0;

  static constexpr auto Fields() { return std::tuple{RecordField{"rate", &RandomConfigItem::rate}}; }
};

}  // namespace hw
