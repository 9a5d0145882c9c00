#pragma once
// The end-of-run result panel: victory or defeat art, the distance, and after 1 s the buttons
// that fit (restart after a defeat, next day after a victory, one ad-paid revive per run, a
// free revive on some days). It keeps the best distance and unlocks the day's first locked
// item on a win. Leaving it opens the reward screen. Space presses and releases the restart
// button while the panel is shown.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/store/ConstValue.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class DayLevelMgr;
class EndGameRewarUI;
class GameWorld;
class IADServer;
class IEquipStore;
class IFatherGameControl;
class IFatherStatus;
class ITimer;
class LevelControl;
class NetConnectStatus;
class ScreenMessageMgr;
class StartButton;
class Text;
class UIControl;

class EndUI : public BaseUI {
 public:
  static constexpr const char* kRecordKey = ConstValue::WALK_HIGHEST_RECORD;
  static constexpr float kButtonDelay = 1;

  // Editor values.
  Handle<GameObject> win;
  Handle<GameObject> lose;
  Handle<Text> walkRecord;
  Handle<StartButton> startBtn;
  Handle<StartButton> nextDayBtn;
  Handle<StartButton> resurgenceBtn;
  Handle<StartButton> resurgenceNoADBtn;
  Handle<EndGameRewarUI> endGameRewardUI;

  bool hasFirstPass = false;
  bool isResurgenceBtnDown = false;
  bool isWin = false;

  struct Collaborators {
    Handle<GameWorld> game;
    Handle<IFatherStatus> walkRecord;
    std::shared_ptr<NetConnectStatus> netStatus;
    Handle<IFatherGameControl> father;
    Handle<LevelControl> levelCtl;
    Handle<UIControl> uiCtl;
    std::shared_ptr<IADServer> adServer;
    Handle<DayLevelMgr> dayMgr;
    std::shared_ptr<IEquipStore> equipStore;
    Handle<ScreenMessageMgr> screenMessage;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c);

  void SetVictory(bool victory, bool firstPass);
  // The father's run distance to whole units, a half to the even neighbour.
  static int RoundDistance(float distance);
  void onPressResurgenceBtnDown();
  void checkNetworkForResurgence(bool reachable);

 protected:
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowButtons();
  void OpenRewardUI();
  void Wire(const Handle<StartButton>& button, void (EndUI::*onComplete)());
  void FreeResurgence();
  void playClick();

  Collaborators c_;
  std::shared_ptr<ITimer> btnTimer_;
  std::vector<ScopedConnection> buttonLinks_;
  ScopedConnection netLink_;
};

}  // namespace hw
