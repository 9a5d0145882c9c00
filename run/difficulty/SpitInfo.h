#pragma once
// A run distance at which something becomes due (a spit) or allowed (a drop).
#include <tuple>

#include "engine/data/RecordField.h"

namespace hw {

struct SpitInfo {
  float distance = 0;

  SpitInfo() = default;
  explicit SpitInfo(float distance) : distance(distance) {}
  bool operator==(const SpitInfo&) const = default;

  static constexpr auto Fields() { return std::tuple{RecordField{"distance", &SpitInfo::distance}}; }
};

}  // namespace hw
