#pragma once
// The achievement service: one progress record per configured achievement, fed at every run
// end and saved under "Achievement1"; a completed achievement pays its reward (banked caps,
// an item, a store unlock) when the player takes it, in one save transaction with its mark.
// One per load of "SystemScene"; it reads its key when built.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/RecordField.h"
#include "engine/di/Deps.h"
#include "foundation/contracts/IAchievementMgr.h"
#include "progression/achievement/IAchievementSetting.h"

namespace hw {

class CoinManager;
class IEquipStore;
class IRepository;
class IUserBehaviorUpload;

struct AchievementSaveInfo {
  AchievementType achievementType = AchievementType::SumDistance;
  std::int64_t record = 0;
  std::string id;
  bool isGetReward = false;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"achievementType", &AchievementSaveInfo::achievementType},
                      RecordField{"record", &AchievementSaveInfo::record}, RecordField{"id", &AchievementSaveInfo::id},
                      RecordField{"isGetReward", &AchievementSaveInfo::isGetReward}};
  }
};

class AchievementMgr : public IAchievementMgr {
 public:
  static constexpr const char* kStoreKey = "Achievement1";

  using Inject = Deps<Optional<CoinManager>, Optional<IEquipStore>, Optional<IUserBehaviorUpload>,
                      Optional<IRepository>, Optional<IAchievementSetting>>;
  AchievementMgr(std::shared_ptr<CoinManager> coinManager, std::shared_ptr<IEquipStore> equipStore,
                 std::shared_ptr<IUserBehaviorUpload> upload, std::shared_ptr<IRepository> repository,
                 std::shared_ptr<IAchievementSetting> setting);

  void AddRecord(AchievementType type, std::int64_t amount) override;
  void SetRecord(AchievementType type, std::int64_t value) override;
  void WirteAchievementForGameEnd() override { Write(); }
  bool CheckNewAchievement() const override;
  std::vector<AchievementInfo> GetAllAchievementInfo() const override { return achievementMap_; }
  int AchievementCount() const override { return static_cast<int>(achievementMap_.size()); }
  void GetAchievementReward(AchievementType type, const std::string& id) override;

 private:
  AchievementInfo* Find(const std::string& id);
  void Write() const;

  Handle<CoinManager> coinManager_;
  std::shared_ptr<IEquipStore> equipStore_;
  std::shared_ptr<IUserBehaviorUpload> upload_;
  std::shared_ptr<IRepository> repository_;
  // In configuration order; the list is short, so a scan is enough.
  std::vector<AchievementInfo> achievementMap_;
};

}  // namespace hw
