#pragma once
// Watches the world, the tutorial service and the repository and unlocks every progress
// step whose condition an event matches; also adds the temporary steps that the day and
// level configurations name. One per load of "SystemScene".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "progression/progress/GameProgressMgr.h"
#include "run/daylevel/DayLevelConfig.h"
#include "run/daylevel/LevelRoom.h"

namespace hw {

class GameWorld;
class DayLevelMgr;
class ITutorialMgr;
class IRepository;

class GameProgressListenExecuter : public IInitializable {
 public:
  using Inject = Deps<GameProgressMgr, GameProgressSetting, Optional<GameWorld>, Optional<ITutorialMgr>,
                      Optional<IRepository>, Optional<DayLevelMgr>>;

  GameProgressListenExecuter(std::shared_ptr<GameProgressMgr> progress, std::shared_ptr<GameProgressSetting> setting,
                             std::shared_ptr<GameWorld> world, std::shared_ptr<ITutorialMgr> tutorialMgr,
                             std::shared_ptr<IRepository> repository, std::shared_ptr<DayLevelMgr> dayMgr);

  // The enter-game pass, then the subscriptions. Runs once.
  void Initialize() override;

  // Adds the step for this load when the id names one; nothing for an empty id.
  void TemporayUnlockProgress(const std::string& stepId);

  // How many non-tunnel levels the run has had up to and including `level`.
  static int GetSceneSn(const std::vector<LevelRoom>& rooms, int level);
  // The day's entry that covers the sceneSn-th non-tunnel level; nullptr past the last.
  static const LevelSceneConfig* GetSceneConfigBySceneSn(const DayLevelConfig& dayConfig, int sceneSn);

  void OnEnterLevel(int day);
  void OnPassLevel(int day, bool victory, bool hasFirstPass);
  void OnEnterScene(SceneType scene);
  void OnPassScene(SceneType scene);
  void OnPassTutorial(const std::string& tutorial);
  void OnGainEquip();

 private:
  // One pass over the steps in configuration order, skipping those already unlocked.
  void UnlockMatching(UnlockCondition::UnlockType way, const std::function<bool(const UnlockCondition&)>& matches);
  const DayLevelConfig* CurrentDayConfig() const;

  std::shared_ptr<GameProgressMgr> progress_;
  std::shared_ptr<GameProgressSetting> setting_;
  Handle<GameWorld> world_;
  std::shared_ptr<ITutorialMgr> tutorialMgr_;
  std::shared_ptr<IRepository> repository_;
  Handle<DayLevelMgr> dayMgr_;
  bool initialized_ = false;
  ConnectionBag connections_;
};

}  // namespace hw
