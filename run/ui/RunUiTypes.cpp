/*
 * Registers the run screens' components with ComponentRegistry, tying each type name and field
 * name to a class and its members. Lookups by these names work only after RegisterRunUiTypes has
 * run. Just the editor values are listed; collaborators come through InitDP, and run-time state
 * such as EndUI::isWin is set in code.
 */
#include "run/ui/RunUiTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseUIAction.h"
#include "foundation/ui/ILongPress.h"
#include "foundation/ui/StartButton.h"
#include "run/ui/CommonRewardUI.h"
#include "run/ui/DayUI.h"
#include "run/ui/EndGameRewarUI.h"
#include "run/ui/EndUI.h"
#include "run/ui/Pause.h"
#include "run/ui/PauseUIBind.h"
#include "run/ui/PlayADErrorUI.h"
#include "run/ui/ResurgenceButton.h"
#include "run/ui/TextTipsUI.h"
#include "run/ui/UIControl.h"

namespace hw {
namespace {
// Lists the fields that CommonRewardUI and its subclass share, so the two registrations can't
// drift apart. It is a template because each class has its own builder type; a pointer to a base
// member also fits a derived class, so T must be CommonRewardUI or derive from it.
template <class T>
void RewardFields(TypeBuilder<T>&& b) {
  b.Field("icon", &CommonRewardUI::icon)
      .Field("rewardCount", &CommonRewardUI::rewardCount)
      .Field("icon2", &CommonRewardUI::icon2)
      .Field("rewardCount2", &CommonRewardUI::rewardCount2)
      .Field("closeBtn", &CommonRewardUI::closeBtn)
      .Field("bottleCapImg", &CommonRewardUI::bottleCapImg)
      .Field("animator", &CommonRewardUI::animator);
}
}  // namespace

// The strings are the keys, separate from the C++ names: renaming a member needs only its pointer
// changed here, while changing a string breaks data that still uses the old one.
void RegisterRunUiTypes() {
  auto& r = ComponentRegistry::Instance();
  // PauseUIBind::BindTo also writes helpUINode, helpUICloseBtn and pausUINode, so values given
  // here for those three are replaced when it binds.
  r.Register<UIControl>("UIControl")
      .Field("endUI", &UIControl::endUI)
      .Field("gameControlUIArr", &UIControl::gameControlUIArr)
      .Field("helpUINode", &UIControl::helpUINode)
      .Field("helpUICloseBtn", &UIControl::helpUICloseBtn)
      .Field("pausUINode", &UIControl::pausUINode)
      .Field("pausBtn", &UIControl::pausBtn)
      .Field("apoReward", &UIControl::apoReward)
      .Field("repositoryUI", &UIControl::repositoryUI)
      .Field("directoryUI", &UIControl::directoryUI)
      .Field("settingUI", &UIControl::settingUI)
      .Field("achievementUI", &UIControl::achievementUI)
      .Field("startUI", &UIControl::startUI)
      .Field("storeUI", &UIControl::storeUI)
      .Field("notifyUI", &UIControl::notifyUI)
      .Field("grandmaShopUI", &UIControl::grandmaShopUI)
      .Field("dayUI", &UIControl::dayUI)
      .Field("NPCUI", &UIControl::NPCUI)
      .Field("peddlery", &UIControl::peddlery);
  // An inherited field such as uiAnim is listed explicitly for each class that needs it, here and
  // for DayUI.
  r.Register<EndUI>("EndUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("win", &EndUI::win)
      .Field("lose", &EndUI::lose)
      .Field("walkRecord", &EndUI::walkRecord)
      .Field("startBtn", &EndUI::startBtn)
      .Field("nextDayBtn", &EndUI::nextDayBtn)
      .Field("resurgenceBtn", &EndUI::resurgenceBtn)
      .Field("resurgenceNoADBtn", &EndUI::resurgenceNoADBtn)
      .Field("endGameRewardUI", &EndUI::endGameRewardUI);
  RewardFields(r.Register<CommonRewardUI>("CommonRewardUI"));
  // The builder gets a name because it is used twice, for the subclass's own fields and then for
  // the shared ones. playedIndex and initialized are public but left out, being progress state
  // rather than editor values.
  auto reward = r.Register<EndGameRewarUI>("EndGameRewarUI");
  reward.Field("thisGameDistance", &EndGameRewarUI::thisGameDistance)
      .Field("historyDistance", &EndGameRewarUI::historyDistance)
      .Field("storeUnlockName", &EndGameRewarUI::storeUnlockName)
      .Field("doubleRewardBtn", &EndGameRewarUI::doubleRewardBtn)
      .Field("showingUIs", &EndGameRewarUI::showingUIs);
  // RewardFields takes an rvalue, so the named builder must be moved; don't use it after this.
  RewardFields(std::move(reward));
  // playingDuration sets both the timer's length and the longest allowed gap between ticks, so one
  // value tunes both; the 5 in the class is only the default. realClock is a function and stays
  // out.
  r.Register<PlayADErrorUI>("PlayADErrorUI")
      .Field("showNode", &PlayADErrorUI::showNode)
      .Field("loadingAnimationImage", &PlayADErrorUI::loadingAnimationImage)
      .Field("playingTxt", &PlayADErrorUI::playingTxt)
      .Field("playErrorTxt", &PlayADErrorUI::playErrorTxt)
      .Field("confirmBtn", &PlayADErrorUI::confirmBtn)
      .Field("playingDuration", &PlayADErrorUI::playingDuration);
  r.Register<ResurgenceButton>("ResurgenceButton")
      .Field("longPress", &ResurgenceButton::longPress)
      .Field("animator", &ResurgenceButton::animator);
  // Setting uiControl here matters: Pause::InitDP then leaves the container's controller aside.
  r.Register<Pause>("Pause")
      .Field("continueBtn", &Pause::continueBtn)
      .Field("restartBtn", &Pause::restartBtn)
      .Field("voiceBtn", &Pause::voiceBtn)
      .Field("musicBtn", &Pause::musicBtn)
      .Field("helpBtn", &Pause::helpBtn)
      .Field("SoundCloseIcon", &Pause::SoundCloseIcon)
      .Field("MusicCloseIcon", &Pause::MusicCloseIcon)
      .Field("speedAddition", &Pause::speedAddition)
      .Field("energyAddition", &Pause::energyAddition)
      .Field("uiControl", &Pause::uiControl);
  r.Register<PauseUIBind>("PauseUIBind")
      .Field("pausUINode", &PauseUIBind::pausUINode)
      .Field("helpUINode", &PauseUIBind::helpUINode)
      .Field("helpUICloseBtn", &PauseUIBind::helpUICloseBtn);
  r.Register<DayUI>("DayUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("textDay", &DayUI::textDay)
      .Field("textDayBlack", &DayUI::textDayBlack);
  r.Register<TextTipsUI>("TextTipsUI").Field("text", &TextTipsUI::text).Field("content", &TextTipsUI::content);
}

}  // namespace hw
