#pragma once
// The game progress: which steps are unlocked, for good (saved) or until the next load of
// "SystemScene" (temporary), and the scenes, road-entity kinds and functions they unlock.
// One per load of "SystemScene"; it rebuilds its sets from the saved lists when created.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "foundation/contracts/IGameProgress.h"
#include "progression/progress/GameProgressSetting.h"
#include "run/daylevel/ISceneUnlockSource.h"

namespace hw {

class GameProgressMgr : public IGameProgress, public ISceneUnlockSource {
 public:
  // The persisted lists, each read on first use and written whole after each change.
  class Store {
   public:
    static constexpr const char* kVersionKey = "GameProgressMgr.Version";
    static constexpr const char* kStepKey = "GameProgressMgr.unlockSetpArr";
    static constexpr const char* kSceneKey = "GameProgressMgr.unlockScene";
    static constexpr const char* kCarTypeKey = "GameProgressMgr.unlockCarType";
    static constexpr const char* kFunctionKey = "GameProgressMgr.unlockFunction";

    // 0 when absent.
    int version();
    // Writes only a changed value.
    void SetVersion(int value);

    std::vector<std::string>& unlockSetpArr();
    std::vector<SceneType>& unlockScene();
    std::vector<CarType>& unlockCarType();
    std::vector<GameProgressFunctionEnum>& unlockFunction();

    void SaveSetpArr();
    void SaveScene();
    void SaveCarType();
    void SaveFunction();

   private:
    int version_ = -1;  // -1: not read yet
    std::optional<std::vector<std::string>> steps_;
    std::optional<std::vector<SceneType>> scenes_;
    std::optional<std::vector<CarType>> carTypes_;
    std::optional<std::vector<GameProgressFunctionEnum>> functions_;
  };

  static constexpr int verstion = 1;
  using Inject = Deps<GameProgressSetting>;

  explicit GameProgressMgr(std::shared_ptr<GameProgressSetting> setting);

  // Unlocks one step for good; its writes land together.
  void UnlockSetp(const GameProgressStepInfo& step);
  void AddTemporaryUnlockSetp(const std::string& stepId);
  void RemoveTemporaryUnlockSetp(const std::string& stepId);
  // Saved targets plus those of the temporary steps; raises onUpdateCarTypeOrSceneEvent.
  void UpdateUnlockSet();

  const std::set<std::string>& unlockStepSet() const { return unlockStepSet_; }
  const std::set<std::string>& temporaryUnlockSet() const { return temporaryUnlockSet_; }
  const std::set<SceneType>& unlockSceneSet() const override { return unlockSceneSet_; }
  const std::set<CarType>& unlockCarTypeSet() const override { return unlockCarTypeSet_; }
  const std::set<GameProgressFunctionEnum>& unlockFunctionSet() const override { return unlockFunctionSet_; }
  const std::shared_ptr<GameProgressSetting>& setting() const { return setting_; }

  // For the random level pool.
  bool IsSceneUnlocked(SceneType scene) const override { return unlockSceneSet_.count(scene) > 0; }
  Event<>& UnlockChangedEvent() override { return onUpdateCarTypeOrSceneEvent; }

 private:
  void CheckVersion();
  // Nothing to convert in this version.
  void UpgradeVersion(int fromVersion);

  std::shared_ptr<GameProgressSetting> setting_;
  Store store_;
  std::set<std::string> unlockStepSet_;
  std::set<std::string> temporaryUnlockSet_;
  std::set<SceneType> unlockSceneSet_;
  std::set<CarType> unlockCarTypeSet_;
  std::set<GameProgressFunctionEnum> unlockFunctionSet_;
};

}  // namespace hw
