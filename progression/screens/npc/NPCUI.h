#pragma once
// The hidden character's offer window: shows the offer with the father and the child hidden;
// confirming plays a rewarded ad (or grants at once with ads switched off), and the grant adds
// the buff for the run, closes the window, marks the offer taken and shows the ability message
// for a few seconds. An ad that was not watched grants nothing and leaves the window open.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/ui/BaseUI.h"
#include "run/ui/INpcOfferWindow.h"

namespace hw {

class BuffManager;
class Button;
class GameSetting;
class IADServer;
class IHideNpcTrigger;
class INetConnectStatus;
class ITimer;
class LevelControl;
class ScreenMessageMgr;
class Text;
class UIControl;
struct ADCloseMsg;

class NPCUI : public BaseUI, public INpcOfferWindow {
 public:
  static constexpr float kAbilityMessageSeconds = 4;

  // Editor values.
  Handle<Text> intro;
  Handle<Button> btnClose;
  Handle<Button> btnConfirm;
  // Lives outside the window, which is closed while the message shows.
  Handle<Text> getAbilityMessage;
  Handle<IHideNpcTrigger> hideNPCTrigger;

  struct Collaborators {
    Handle<BuffManager> buffManager;
    std::shared_ptr<INetConnectStatus> netStatus;
    std::shared_ptr<IADServer> adServer;
    Handle<UIControl> uiCtl;
    Handle<GameSetting> gameSetting;
    Handle<ScreenMessageMgr> screenMessage;
    Handle<LevelControl> levelCtl;
    // Hidden while the window is open.
    Handle<GameObject> father;
    Handle<GameObject> child;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c);

  void setInfo(const std::string& buffId, const std::string& introText) override;
  void onBtnCloseOnClick();
  void finishHideNpcUICloseCB();
  void watchNPCBuffAD();
  void onADFinishedCB(const ADCloseMsg& msg);
  void confirmADToGetBuff();
  void hideGetAbilityMessage();

  const std::optional<std::string>& buffId() const { return buffId_; }

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  void SetPlayersActive(bool active);
  void showGetAbilityMessage(const std::string& text);
  void Click();

  Collaborators c_;
  std::optional<std::string> buffId_;
  std::string introText_;
  ScopedConnection adFinished_;
  std::shared_ptr<ITimer> messageTimer_;
};

}  // namespace hw
