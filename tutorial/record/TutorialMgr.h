#pragma once
// The tutorial progress service of one "SystemScene" load: the saved completed list, the
// resume point and the start and finish notices. The resume point after a failed level is
// kept in the process-wide cache, so it outlives this instance without being saved.
#include <memory>

#include "engine/di/Deps.h"
#include "foundation/contracts/ITutorialMgr.h"
#include "tutorial/record/StoreDataV2.h"

namespace hw {

class GameWorld;
class ITutorialSetting;

class TutorialMgr : public ITutorialMgr {
 public:
  static constexpr const char* kStoreKey = "TutorialStoreData";
  static constexpr const char* kRecurKey = "CacheTutorialStoreRecurIndex";
  // Stored under kRecurKey by this version; the previous one stored 1.
  static constexpr int kStoreVersion = 2;

  using Inject = Deps<Optional<GameWorld>, Optional<ITutorialSetting>>;
  TutorialMgr(std::shared_ptr<GameWorld> world, std::shared_ptr<ITutorialSetting> setting);

  std::optional<RecurTutorialData> recurTutorial() const override;
  void SaveRecurIndex(const std::string& tutorialName, int idx, bool hasCache) override;
  void CancelRecurIndex() override;
  bool HasCompleteGuide(const std::string& tutorialName) const override;
  void CompleteGuide(const std::string& tutorialName) override;
  void StartTutorial(const std::string& tutorialName) override;

  const StoreDataV2& storeData() const { return storeData_; }

 private:
  void ConverStoreData();
  void SaveStoreData();

  StoreDataV2 storeData_;
  std::shared_ptr<GameWorld> world_;
  std::shared_ptr<ITutorialSetting> setting_;
};

}  // namespace hw
