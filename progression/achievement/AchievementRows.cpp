/*
 * Turns the achievement infos into the ordered rows to show, keeping no state between calls. Build
 * asks Qualifies about each untaken info and drops those that fail, then joins the waiting and the
 * taken rows.
 */
#include "progression/achievement/AchievementRows.h"

#include <algorithm>

namespace hw {

bool AchievementRows::Qualifies(const AchievementInfo& info, const std::vector<AchievementInfo>& infos) {
  if (info.record >= info.config.count) return true;
  for (const auto& other : infos) {
    if (other.config.achieveType != info.config.achieveType) continue;
    // With targets 10, 50 and 100 of one type and a record of 20, the first target above 20 is 50,
    // so the 50 tier qualifies and the 100 tier does not.
    if (other.config.count > info.record) return other.config.count == info.config.count;
  }
  return false;
}

std::vector<AchievementItemData> AchievementRows::Build(const std::vector<AchievementInfo>& infos) {
  std::vector<AchievementItemData> waiting;
  std::vector<AchievementItemData> taken;
  for (const auto& info : infos) {
    AchievementItemData row{info.config, info.record, info.isGetReward};
    if (info.isGetReward)
      taken.push_back(std::move(row));
    else if (Qualifies(info, infos))
      waiting.push_back(std::move(row));
  }
  // Targets are at least 1 (the setting leaves out the rest), so the division is safe.
  std::stable_sort(waiting.begin(), waiting.end(), [](const AchievementItemData& a, const AchievementItemData& b) {
    // Without the casts, whole-number division would rank 10 of 50 and 40 of 50 equally, both as
    // 0.
    return static_cast<double>(a.record) / static_cast<double>(a.itemConfig.count) >
           static_cast<double>(b.record) / static_cast<double>(b.itemConfig.count);
  });
  waiting.insert(waiting.end(), taken.begin(), taken.end());
  return waiting;
}

}  // namespace hw
