#pragma once
// The achievements as configured, parsed once per process.
#include <string_view>
#include <vector>

#include "foundation/contracts/IAchievementMgr.h"

namespace hw {

class IAchievementSetting {
 public:
  virtual ~IAchievementSetting() = default;
  // In file order, which decides the screen's next tier.
  virtual const std::vector<AchievementConfig>& achievementConfigArr() const = 0;
  // The first configuration with that id; nullptr when absent.
  virtual const AchievementConfig* GetAchievementInfo(std::string_view id) const = 0;
};

}  // namespace hw
