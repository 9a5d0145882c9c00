#pragma once
// The rewarded-ad placements; the values reach the channel as scene ids.
namespace hw {

enum class ADPlacementEnum {
  None = 0,
  RewardAD = 1,
  ResurgenceAD = 2,
  RewardBuffFromNpc = 3,
  DoubleRewardEndGame = 4,
  Coin1 = 5,
  Candy1 = 6,
};

}  // namespace hw
