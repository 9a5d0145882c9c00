/*
 * Runs one offer at a time, held in buffId_: setInfo fills it, and closing or granting empties it,
 * after which a late tap or ad answer does nothing. Confirming leads either to an ad, whose
 * finished event comes back through onADFinishedCB, or straight to confirmADToGetBuff. Closing and
 * granting share finishHideNpcUICloseCB, which hides the window, shows the players and tells the
 * level. The collaborators must be set before OnCreated, because the ad event is subscribed there
 * and nowhere else.
 */
#include "progression/screens/npc/NPCUI.h"

#include "actors/child/IChildGameControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/timer/ITimer.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "run/buff/BuffManager.h"
#include "run/event/IFatherGameControl.h"
#include "run/level/LevelControl.h"
#include "run/tables/GameSetting.h"
#include "run/trigger/IHideNpcTrigger.h"
#include "run/ui/UIControl.h"

namespace hw {
namespace {
// Gets from an interface to the game object behind it by casting across to Component. A null part,
// or one that is not a component, gives an empty handle, and SetPlayersActive then passes over
// that player.
template <class T>
Handle<GameObject> ObjectOf(T* part) {
  auto* c = dynamic_cast<Component*>(part);
  return c ? c->gameObject().GetHandle() : Handle<GameObject>{};
}
}  // namespace

void NPCUI::InitDP(Container& container) {
  // The values fill Collaborators by position, so their order must follow the order of its fields.
  SetCollaborators({HandleOf(container.TryResolve<BuffManager>()), container.TryResolve<INetConnectStatus>(),
                    container.TryResolve<IADServer>(), HandleOf(container.TryResolve<UIControl>()),
                    HandleOf(container.TryResolve<GameSetting>()), HandleOf(container.TryResolve<ScreenMessageMgr>()),
                    HandleOf(container.TryResolve<LevelControl>()),
                    ObjectOf(container.TryResolve<IFatherGameControl>().get()),
                    ObjectOf(container.TryResolve<IChildGameControl>().get())});
}

void NPCUI::SetCollaborators(Collaborators c) { c_ = std::move(c); }

void NPCUI::OnCreated() {
  // The button listeners hold a handle and look the window up on each click, so a click after it
  // is gone does nothing.
  Handle<NPCUI> self = GetHandle<NPCUI>();
  if (Button* b = btnClose.Get())
    b->onClick.AddListener([self] {
      if (NPCUI* ui = self.Get()) ui->onBtnCloseOnClick();
    });
  if (Button* b = btnConfirm.Get())
    b->onClick.AddListener([self] {
      if (NPCUI* ui = self.Get()) ui->watchNPCBuffAD();
    });
  // This handler holds a raw this, which is why OnDestroy disconnects adFinished_.
  if (c_.adServer)
    adFinished_ = c_.adServer->onADFinishedEvent.Subscribe([this](const ADCloseMsg& m) { onADFinishedCB(m); });
  if (Text* t = getAbilityMessage.Get()) t->gameObject().SetActive(false);
}

void NPCUI::OnDestroy() {
  BaseUI::OnDestroy();
  adFinished_.Disconnect();
  if (messageTimer_) messageTimer_->Cancel();
}

void NPCUI::setInfo(const std::string& buffId, const std::string& introText) {
  // The buttons and the ad event must be wired before the player can answer the offer.
  EnsureCreated();
  SetPlayersActive(false);
  gameObject().SetActive(true);
  // The offer's text is a localisation key.
  if (Text* t = intro.Get()) t->SetText(i18nUtil::GetText(introText));
  // Keeps the key and not the translated text, because showGetAbilityMessage translates it again
  // after the grant.
  introText_ = introText;
  buffId_ = buffId;
}

void NPCUI::onBtnCloseOnClick() {
  Click();
  // A late ad answer must not grant an offer the player walked away from.
  buffId_.reset();
  finishHideNpcUICloseCB();
}

void NPCUI::finishHideNpcUICloseCB() {
  Hide(false);
  SetPlayersActive(true);
  if (LevelControl* level = c_.levelCtl.Get()) level->LeaveHideNpc();
}

void NPCUI::watchNPCBuffAD() {
  Click();
  // A tap during the closing, after the grant, asks for nothing.
  if (!buffId_) return;
  if (c_.netStatus) c_.netStatus->CheckNetStatus();
  GameSetting* setting = c_.gameSetting.Get();
  // A missing GameSetting counts as ads switched on. With adSwitch false, or with no ad server,
  // the grant follows at once.
  bool askedForAd = (!setting || setting->adSwitch) && c_.adServer;
  if (askedForAd)
    c_.adServer->PlayAD(ADPlacementEnum::RewardBuffFromNpc);
  else
    confirmADToGetBuff();
  // Only an ad needs the network: with ads off the grant has already succeeded.
  if (askedForAd && c_.netStatus && !c_.netStatus->canConnect()) {
    // Only the tip is shown here; this branch touches neither buffId_ nor the window.
    if (ScreenMessageMgr* tips = c_.screenMessage.Get()) tips->ShowNetworkTips();
    c_.netStatus->CheckNetStatus();
  }
}

void NPCUI::onADFinishedCB(const ADCloseMsg& msg) {
  // The event also reports other placements, so both the placement and a valid watch are required;
  // otherwise the offer stays as it is.
  if (msg.placement == ADPlacementEnum::RewardBuffFromNpc && msg.validity) confirmADToGetBuff();
}

void NPCUI::confirmADToGetBuff() {
  // A second answer to the same offer stops here, since the first one emptied buffId_.
  if (!buffId_) return;
  finishHideNpcUICloseCB();
  // Copied out because the reset on the next line destroys the stored string, while addBuff still
  // needs it.
  std::string id = *buffId_;
  buffId_.reset();
  if (BuffManager* buffs = c_.buffManager.Get()) buffs->addBuff(id, 0);
  showGetAbilityMessage(introText_);
  if (IHideNpcTrigger* trigger = hideNPCTrigger.Get())
    trigger->SetHasShow(true);
  else
    log::Error("[NPCUI] can not get hide npc trigger!");
}

void NPCUI::showGetAbilityMessage(const std::string& text) {
  Text* message = getAbilityMessage.Get();
  if (!message) return;
  message->SetText(i18nUtil::GetText(text));
  message->gameObject().SetActive(true);
  // An earlier timer would cut the new message short: with a second grant 3 seconds after the
  // first, the text would vanish after 1 second instead of 4.
  if (messageTimer_) messageTimer_->Cancel();
  // Timed on the message, which stays active while the window is closed.
  messageTimer_ = TimerUtil::AttachTimer(message->GetHandle(), kAbilityMessageSeconds, [self = GetHandle<NPCUI>()] {
    if (NPCUI* ui = self.Get()) ui->hideGetAbilityMessage();
  });
}

void NPCUI::hideGetAbilityMessage() {
  if (Text* t = getAbilityMessage.Get()) t->gameObject().SetActive(false);
}

// Either handle may be empty on its own; the other player is still switched.
void NPCUI::SetPlayersActive(bool active) {
  if (GameObject* father = c_.father.Get()) father->SetActive(active);
  if (GameObject* child = c_.child.Get()) child->SetActive(active);
}

void NPCUI::Click() {
  if (UIControl* ui = c_.uiCtl.Get()) ui->playClickBtnCommonAudio();
}

}  // namespace hw
