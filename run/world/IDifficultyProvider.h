#pragma once
// The difficulty sets by name, as the day levels and the world reach them. The set holder
// answers it, so the run's core does not depend on how sets are built.
#include <optional>
#include <string_view>

#include "run/world/DayDifficulty.h"

namespace hw {

class IDifficultyProvider {
 public:
  virtual ~IDifficultyProvider() = default;
  // The set registered under name; nullopt when there is none.
  virtual std::optional<DayDifficulty> GetSettingByName(std::string_view name) = 0;
};

}  // namespace hw
