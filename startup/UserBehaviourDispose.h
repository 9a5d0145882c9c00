#pragma once
// The level's analytics listener, one per loaded level scene: when injected it hands the
// player's identity to the uploader, then relays the world's, the level's and the ad
// server's events to it. It listens to the run, so it lives in the composition root.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class DayLevelMgr;
class FatherStatus;
class GameDataMgr;
class GameWorld;
class IADServer;
class ITutorialMgr;
class IUserBehaviorUpload;
class LevelControl;
class UserInfo;

class UserBehaviourDispose : public Component {
 public:
  // The run's good-support count at the world's start, for the difference at its restart.
  static constexpr const char* kPrefectDropCountKey = "UserBehaviourDispose_prefect_drop_count";

  struct Collaborators {
    std::shared_ptr<IUserBehaviorUpload> userBehaviour;
    std::shared_ptr<ITutorialMgr> tutorialMgr;
    Handle<GameWorld> gameWorld;
    Handle<FatherStatus> fatherStatus;
    Handle<LevelControl> levelCtl;
    Handle<DayLevelMgr> dayMgr;
    std::shared_ptr<IADServer> adServer;
    Handle<GameDataMgr> dataMgr;
    std::shared_ptr<UserInfo> userInfo;
  };

  void InitDP(Container& container) override;
  void InitDP(Collaborators collaborators);

 protected:
  void OnDestroy() override;

 private:
  void OnStartGame(int day);
  void OnResurgence();
  void OnEndGame(int day, bool victory);
  void OnRestartGame();
  int ChosenDay() const;
  float SumDistance() const;
  int PerfectSupportCount() const;

  Collaborators c_;
  ConnectionBag subscriptions_;
};

}  // namespace hw
