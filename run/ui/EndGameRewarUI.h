#pragma once
// The end-of-run reward screen: the run's caps, this run's distance beside the best, the
// item the day unlocks, and a double-for-an-ad button (paid at most once). Its parts reveal
// one by one; closing it, once they are out, restarts the game, which banks the caps.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "run/ui/CommonRewardUI.h"

namespace hw {

class CoinManager;
class DayLevelMgr;
class GameSetting;
class GameWorld;
class IADServer;
class IEquipStore;
class IFatherStatus;
class IItemConfig;
class ILongPress;
class INetConnectStatus;
struct ADCloseMsg;

class EndGameRewarUI : public CommonRewardUI {
 public:
  static constexpr float kRevealStep = 0.3f;

  // Editor values.
  Handle<Text> thisGameDistance;
  Handle<Text> historyDistance;
  Handle<Text> storeUnlockName;
  Handle<ILongPress> doubleRewardBtn;
  std::vector<Handle<GameObject>> showingUIs;

  int playedIndex = 0;
  bool initialized = false;

  struct Collaborators {
    Handle<GameWorld> game;
    Handle<CoinManager> coinMgr;
    Handle<IFatherStatus> walkRecord;
    std::shared_ptr<IEquipStore> equipStore;
    Handle<DayLevelMgr> dayMgr;
    std::shared_ptr<IItemConfig> itemConfig;
    std::shared_ptr<INetConnectStatus> netStatus;
    Handle<GameSetting> gameSetting;
    std::shared_ptr<IADServer> adServer;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c);

  void init(bool win, bool hasFirstPass);
  void playDoubleRewardAD();
  void onCloseCB() override;
  bool rewarded() const { return rewarded_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void playGameRewardUI();
  void OnAdFinishedCB(const ADCloseMsg& msg);
  void RewardByAd();

  Collaborators c_;
  ScopedConnection adFinished_;
  std::vector<ScopedConnection> buttonLinks_;
  bool rewarded_ = false;
  bool closing_ = false;
};

}  // namespace hw
