#pragma once
// The rewards of the shop TV's rewarded ad: a weighted table of reward lists.
#include <vector>

#include "foundation/factory/FactoryTypes.h"
#include "foundation/util/RandomConfigItem.h"
#include "foundation/util/RateConfigContainer.h"

namespace hw {

struct RewardConfig {
  RewardType rewardType = RewardType::BottleCap;
  int count = 0;
};

struct TVADRewardConfig : RandomConfigItem {
  std::vector<RewardConfig> rewardConfigs;
};

class TVADRewardConfigContainer : public RateConfigContainer<TVADRewardConfig> {};

}  // namespace hw
