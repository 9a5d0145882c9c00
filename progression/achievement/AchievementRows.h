#pragma once
// The rows of the achievement screen, apart from the screen itself: every untaken achievement
// whose reward waits or that is the next tier of its type, by progress (highest first), then
// every taken one in configuration order.
#include <cstdint>
#include <vector>

#include "foundation/contracts/IAchievementMgr.h"

namespace hw {

struct AchievementItemData {
  AchievementConfig itemConfig;
  std::int64_t record = 0;
  bool isGetReward = false;
};

class AchievementRows {
 public:
  static std::vector<AchievementItemData> Build(const std::vector<AchievementInfo>& infos);
  // True when the achievement's reward waits, or its target is that of the first
  // configuration of its type whose target exceeds its record.
  static bool Qualifies(const AchievementInfo& info, const std::vector<AchievementInfo>& infos);
};

}  // namespace hw
