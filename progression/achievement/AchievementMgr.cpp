/*
 * Keeps a progress list built from the configured achievements, with saved progress laid over it
 * by id in the constructor. AddRecord and SetRecord change the list in memory only; Write stores
 * the whole list, at the game's end or when a reward is taken. Updates cap a record at its
 * configured count, and reaching that count makes the reward due until it is marked as taken.
 */
#include "progression/achievement/AchievementMgr.h"

#include <algorithm>

#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/IRepository.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/store/LocalStore.h"
#include "run/coin/CoinManager.h"

namespace hw {

AchievementMgr::AchievementMgr(std::shared_ptr<CoinManager> coinManager, std::shared_ptr<IEquipStore> equipStore,
                               std::shared_ptr<IUserBehaviorUpload> upload, std::shared_ptr<IRepository> repository,
                               std::shared_ptr<IAchievementSetting> setting)
    : coinManager_(HandleOf(coinManager)),
      equipStore_(std::move(equipStore)),
      upload_(std::move(upload)),
      repository_(std::move(repository)) {
  if (setting)
    for (const auto& config : setting->achievementConfigArr()) achievementMap_.push_back({config, 0, false});
  if (!LocalStore::HasKey(kStoreKey)) return;
  // The saved type is not trusted: the configuration may have moved an id to another type.
  for (const auto& saved : LocalStore::GetList<AchievementSaveInfo>(kStoreKey, {})) {
    AchievementInfo* info = Find(saved.id);
    // A saved id that is no longer configured is skipped, and the next Write leaves it out of the
    // store.
    if (!info) continue;
    // A count lowered since the save pulls the record down with it: 50 saved against a count of 30
    // becomes 30, which is complete.
    info->record = std::clamp<std::int64_t>(saved.record, 0, info->config.count);
    info->isGetReward = saved.isGetReward;
  }
}

AchievementInfo* AchievementMgr::Find(const std::string& id) {
  for (auto& info : achievementMap_)
    if (info.config.id == id) return &info;
  return nullptr;
}

void AchievementMgr::AddRecord(AchievementType type, std::int64_t amount) {
  if (amount <= 0) return;
  for (auto& info : achievementMap_) {
    if (info.config.achieveType != type || info.record >= info.config.count) continue;
    // Comparing the remainder avoids overflow in the sum for a huge amount. At 90 of 100, adding
    // 25 finds 10 left, so the record becomes 100.
    info.record = info.config.count - info.record <= amount ? info.config.count : info.record + amount;
  }
}

void AchievementMgr::SetRecord(AchievementType type, std::int64_t value) {
  for (auto& info : achievementMap_) {
    // Keeps the best value instead of a sum: a record of 40 ignores 30, and 70 raises it to 70.
    if (info.config.achieveType != type || info.record >= info.config.count || info.record >= value) continue;
    info.record = std::min(value, info.config.count);
  }
}

bool AchievementMgr::CheckNewAchievement() const {
  return std::any_of(achievementMap_.begin(), achievementMap_.end(),
                     [](const AchievementInfo& info) { return !info.isGetReward && info.record >= info.config.count; });
}

void AchievementMgr::GetAchievementReward(AchievementType /*type*/, const std::string& id) {
  AchievementInfo* info = Find(id);
  if (!info || info->isGetReward || info->record < info->config.count) return;
  const AchievementReward& reward = info->config.reward;
  {
    // The caps, the item, the unlock and the mark land together: a crash never pays twice.
    auto transaction = LocalStore::BeginTransaction();
    if (reward.bottleCap > 0) {
      if (CoinManager* coins = coinManager_.Get()) coins->changeSumCoin(reward.bottleCap);
      if (upload_) upload_->Bonus(BonusChannelEnum::Achievement, reward.bottleCap);
    }
    if (!reward.equipment.empty() && repository_) repository_->AddItem(reward.equipment, 1);
    if (!reward.unlock_equipment.empty() && equipStore_) equipStore_->UnlockItem(reward.unlock_equipment);
    // Marked before Write, so that the stored row already carries the mark.
    info->isGetReward = true;
    Write();
  }
  // Raised after the transaction's scope has ended, so listeners run outside it and find the mark
  // set.
  OnGetAchievementReward.Raise();
}

void AchievementMgr::Write() const {
  std::vector<AchievementSaveInfo> rows;
  rows.reserve(achievementMap_.size());
  for (const auto& info : achievementMap_)
    rows.push_back({info.config.achieveType, info.record, info.config.id, info.isGetReward});
  LocalStore::SetList(kStoreKey, rows);
}

}  // namespace hw
