#pragma once
// Puts back the defaults of tuning values the generator cannot work with, one warning per
// field: a car interval (base or floor) of 0 or less would divide by zero in the rhythm,
// and an item range needs a lower and an upper bound.
#include <string_view>

#include "run/difficulty/GameEventConfig.h"

namespace hw {

class EventConfigCheck {
 public:
  // The number of values replaced.
  static int Apply(GameEventConfig& config, std::string_view source);
};

}  // namespace hw
