/*
 * Appends each record or write request to one list in the order it arrives, so a test can compare
 * the whole hand-over at once; the queries return fixed empty answers.
 */
#pragma once
// The run's tests record how the achievement records are fed, without linking the service.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/contracts/IAchievementMgr.h"

namespace hw {

class FakeAchievementMgr : public IAchievementMgr {
 public:
  struct Call {
    std::string op;  // "Add", "Set" or "Write"
    AchievementType type = AchievementType::SumDistance;
    std::int64_t value = 0;
    // Compares op, type and value together, which lets matchers check whole calls.
    bool operator==(const Call&) const = default;
  };

  void AddRecord(AchievementType type, std::int64_t amount) override { calls_.push_back({"Add", type, amount}); }
  void SetRecord(AchievementType type, std::int64_t value) override { calls_.push_back({"Set", type, value}); }
  // A write has no type or amount, so expectations must repeat these filler values.
  void WirteAchievementForGameEnd() override { calls_.push_back({"Write", AchievementType::SumDistance, 0}); }
  bool CheckNewAchievement() const override { return false; }
  std::vector<AchievementInfo> GetAllAchievementInfo() const override { return {}; }
  int AchievementCount() const override { return 0; }
  void GetAchievementReward(AchievementType, const std::string&) override {}

  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};

}  // namespace hw
