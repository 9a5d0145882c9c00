#pragma once
// The achievement service as the run feeds it: records are added to or raised at the end
// of every run, then saved together; the side menu asks whether a reward waits.
#include <cstdint>

#include "engine/core/Event.h"
#include "foundation/contracts/AchievementType.h"

namespace hw {

class IAchievementMgr {
 public:
  virtual ~IAchievementMgr() = default;

  // Raised after a reward was taken.
  Event<> OnGetAchievementReward;

  // Adds to the records of that type (sums over all runs). Not saved.
  virtual void AddRecord(AchievementType type, std::int64_t amount) = 0;
  // Raises the records of that type to the value (bests). Not saved.
  virtual void SetRecord(AchievementType type, std::int64_t value) = 0;
  // Saves the records at the end of a run.
  virtual void WirteAchievementForGameEnd() = 0;
  // True when a completed achievement's reward has not been taken.
  virtual bool CheckNewAchievement() const = 0;
};

}  // namespace hw
