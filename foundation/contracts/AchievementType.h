#pragma once
// The run records that achievements count; the values are saved.
namespace hw {

enum class AchievementType {
  SumDistance = 0,
  PerfectSupport = 1,
  MaxCombo = 2,
  SumKickBarrier = 3,
  MaxDistance = 4,
  SuccessDay = 5,
  PlaneDrop = 6,
  GrandmaPurchase = 7,
  KickMonkeyCount = 8,
  KickFishCount = 9,
};

}  // namespace hw
