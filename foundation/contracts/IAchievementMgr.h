#pragma once
// The achievement service: records are added to or raised at the end of every run, then
// saved together; the side menu asks whether a reward waits, the achievement screen lists
// every achievement and takes their rewards.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/RecordField.h"
#include "foundation/contracts/AchievementType.h"

namespace hw {

// What an achievement pays; an empty or zero member pays nothing of that kind.
struct AchievementReward {
  int bottleCap = 0;
  std::string equipment;         // a catalogue id given into the repository
  std::string unlock_equipment;  // an equipment-store id unlocked

  bool operator==(const AchievementReward&) const = default;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"bottleCap", &AchievementReward::bottleCap},
                      RecordField{"equipment", &AchievementReward::equipment},
                      RecordField{"unlock_equipment", &AchievementReward::unlock_equipment}};
  }
};

// One achievement, as configured; title and icon come from the title image of its type.
struct AchievementConfig {
  AchievementType achieveType = AchievementType::SumDistance;
  std::string id;
  std::int64_t count = 0;  // the target
  AchievementReward reward;
  std::string desc;
  std::string title;
  std::string icon;  // a sprite name
};

struct AchievementInfo {
  AchievementConfig config;
  std::int64_t record = 0;
  bool isGetReward = false;
};

class IAchievementMgr {
 public:
  virtual ~IAchievementMgr() = default;

  // Raised after a reward was taken.
  Event<> OnGetAchievementReward;

  // Adds to the records of that type (sums over all runs), never past a target. Not saved.
  virtual void AddRecord(AchievementType type, std::int64_t amount) = 0;
  // Raises the records of that type to the value (bests), never past a target. Not saved.
  virtual void SetRecord(AchievementType type, std::int64_t value) = 0;
  // Saves the records at the end of a run.
  virtual void WirteAchievementForGameEnd() = 0;
  // True when a completed achievement's reward has not been taken.
  virtual bool CheckNewAchievement() const = 0;
  // In configuration order.
  virtual std::vector<AchievementInfo> GetAllAchievementInfo() const = 0;
  virtual int AchievementCount() const = 0;
  // Pays a completed, untaken achievement and saves; anything else does nothing. The type
  // is not used.
  virtual void GetAchievementReward(AchievementType type, const std::string& id) = 0;
};

}  // namespace hw
