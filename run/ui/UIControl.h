#pragma once
// The one screen controller of a level scene, on the root of its interface: opens and closes
// the menus and overlays for the buttons and screens, switches a menu's camera, reacts to the
// run's start, end and revive and to the shop, pauses through the pause overlay, hides and
// shows the in-run controls and plays the shared click sound. A route to a screen the level
// lacks does nothing.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/ui/BaseUI.h"
#include "run/trigger/IHideNpcTrigger.h"

namespace hw {

class Button;
class CameraControl;
class CommonRewardUI;
class EndUI;
class GameWorld;
class Image;
class LevelControl;
enum class CameraType;

enum class UIName { PausUI = 0, HelpUI = 1 };

class UIControl : public BaseUI {
 public:
  // Editor values; any menu screen may be absent.
  Handle<EndUI> endUI;
  std::vector<Handle<GameObject>> gameControlUIArr;
  Handle<GameObject> helpUINode;
  Handle<Image> helpUICloseBtn;
  Handle<GameObject> pausUINode;
  Handle<Button> pausBtn;
  Handle<BaseUI> apoReward;
  Handle<BaseUI> repositoryUI;
  Handle<BaseUI> directoryUI;
  Handle<BaseUI> settingUI;
  Handle<BaseUI> achievementUI;
  Handle<BaseUI> startUI;
  Handle<BaseUI> storeUI;
  Handle<BaseUI> notifyUI;
  Handle<BaseUI> grandmaShopUI;
  Handle<BaseUI> dayUI;
  Handle<BaseUI> NPCUI;
  Handle<GameObject> peddlery;
  // The grandma-shop overlay's TV reward popup, handed over by the overlay when it is
  // injected; the child's TV reward shows its caps there.
  Handle<CommonRewardUI> apoRewardUI;

  bool closeHelpUIAndOpenPausUI = false;
  bool disableGameEndUI = false;
  bool disableDayUIOnGameStart = false;
  Event<UIName, bool> uiLifeEvent;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> levelCtl, Handle<GameWorld> game, Handle<CameraControl> cameraCtl);

  void OpenRepositoryUI();
  void CloseRepositoryUI();
  void OpenStoreUI();
  void CloseStoreUI();
  void OpenDirectoryUI();
  void CloseDirectoryUI();
  void OpenAchievementUI();
  void CloseAchievementUI();
  void OpenSettingUI();
  void OpenNotifyUI();
  void OpenGrandmaShopUI();
  void CloseGrandmaShopUI();
  void OpenDayUI();
  // buffInfo may be null: the window still opens, with a warning.
  void OpenNPCUI(const NpcBuffInfo* buffInfo);
  void OpenPauseUI();
  void ClosePausUI();
  void OpenHelpUI(bool isFromPaus);
  void onCloseHelpUI(GameObject& tapped);
  void HidePlayUI();
  void EnablePlayUI();
  // The start screen goes at once, without its closing animation.
  void HideStartUI();
  void playClickBtnCommonAudio();
  // How often the day banner and the NPC window were asked for (tutorial and shop checks).
  int dayUIOpenCount() const { return dayUIOpenCount_; }
  int npcUIOpenCount() const { return npcUIOpenCount_; }

 protected:
  void OnCreated() override;

 private:
  static constexpr const char* kHideMenuControls = "HideMenuControls";

  void SwitchCamera(CameraType type);
  void SetPlayUIActive(bool active);
  void SetPauseButtonActive(bool active);
  void OnGameEndCB(int day, bool victory, bool hasFirstPass);
  void OnGameResurgenceCB();

  Handle<LevelControl> levelCtl_;
  Handle<GameWorld> game_;
  Handle<CameraControl> cameraCtl_;
  bool inShop_ = false;
  int dayUIOpenCount_ = 0;
  int npcUIOpenCount_ = 0;
  ScopedConnection gameEnd_;
  ScopedConnection gameStart_;
  ScopedConnection resurgence_;
  ScopedConnection enterShop_;
  ScopedConnection leaveShop_;
};

}  // namespace hw
