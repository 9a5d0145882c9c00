#pragma once
// The parsed day-level data.
#include <vector>

#include "run/daylevel/DayLevelConfig.h"

namespace hw {

class IDayLevelSetting {
 public:
  virtual ~IDayLevelSetting() = default;
  // In the order of the data's list.
  virtual const std::vector<DayLevelConfig>& dayLevelArr() const = 0;
  // The largest day number below 1000; 0 when there is none.
  virtual int maxDay() const = 0;
};

}  // namespace hw
