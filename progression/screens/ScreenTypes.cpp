/*
 * Tells the component registry which screen types exist and which of their members scene data can
 * fill. RegisterScreenTypes runs one chain per type: Register ties the class to a name string, and
 * each Field ties a key string to a member pointer. The compiler checks the member pointers but
 * not the strings, so a mistyped name or key still builds. Services that a component gets from the
 * container are mostly left out of these chains.
 */
#include "progression/screens/ScreenTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseUIAction.h"
#include "foundation/ui/ILongPress.h"
#include "foundation/ui/StartButton.h"
#include "progression/screens/MenuUI.h"
#include "progression/screens/NotifyUI.h"
#include "progression/screens/SettingUI.h"
#include "progression/screens/StartControlUI.h"
#include "progression/screens/StartUI.h"
#include "progression/screens/achievement/AchievementItemUI.h"
#include "progression/screens/achievement/AchievementUI.h"
#include "progression/screens/directory/DirectoryItemUI.h"
#include "progression/screens/directory/DirectoryUI.h"
#include "progression/screens/npc/HideNpcDirector.h"
#include "progression/screens/npc/NPCUI.h"
#include "run/camera/CameraEntity.h"
#include "run/coin/CoinManager.h"
#include "run/trigger/IHideNpcTrigger.h"
#include "run/ui/CommonRewardUI.h"
#include "run/ui/UIControl.h"

namespace hw {

// The chains all go into the one shared registry, so this has to run before scene data that names
// these types is loaded.
void RegisterScreenTypes() {
  auto& r = ComponentRegistry::Instance();
  // uiAnim is reached through BaseUI, yet the screens list it again in their own chains, and a new
  // screen that needs it must do the same. coinManager may be left empty in the data, because
  // StartUI::InitDP then takes it from the container.
  r.Register<StartUI>("StartUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("startBtn", &StartUI::startBtn)
      .Field("highestWalkRecord", &StartUI::highestWalkRecord)
      .Field("bottleCapNum", &StartUI::bottleCapNum)
      .Field("coinManager", &StartUI::coinManager);
  // Has no fields to fill: the level comes from the container and the subscriptions are made in
  // Start.
  r.Register<StartControlUI>("StartControlUI");
  // isOpen, openPosX and closePosX are not listed, so they begin with the defaults in the class;
  // menuUI is set in OnCreated.
  r.Register<MenuUI>("MenuUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("arrowBtn", &MenuUI::arrowBtn)
      .Field("arrowImg", &MenuUI::arrowImg)
      .Field("arrowRedPoint", &MenuUI::arrowRedPoint)
      .Field("achievementBtn", &MenuUI::achievementBtn)
      .Field("bagBtn", &MenuUI::bagBtn)
      .Field("directoryBtn", &MenuUI::directoryBtn)
      .Field("settingBtn", &MenuUI::settingBtn)
      .Field("shopBtn", &MenuUI::shopBtn)
      .Field("notifyBtn", &MenuUI::notifyBtn);
  // uiControl comes from this entry, where MenuUI resolves its own from the container.
  // SettingUI::InitDP does not set it, so without the entry the screen's clicks would make no
  // sound.
  r.Register<SettingUI>("SettingUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("MusicCloseIcon", &SettingUI::MusicCloseIcon)
      .Field("SoundCloseIcon", &SettingUI::SoundCloseIcon)
      .Field("uiControl", &SettingUI::uiControl)
      .Field("faqButton", &SettingUI::faqButton)
      .Field("buttonLayoutNode", &SettingUI::buttonLayoutNode);
  // Keys belong to their type: closeBtn, list and cellTemplate appear again under DirectoryUI,
  // bound there to that class's members.
  r.Register<AchievementUI>("AchievementUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("closeBtn", &AchievementUI::closeBtn)
      .Field("list", &AchievementUI::list)
      .Field("rewardUI", &AchievementUI::rewardUI)
      .Field("cellTemplate", &AchievementUI::cellTemplate);
  r.Register<AchievementItemUI>("AchievementItemUI")
      .Field("icon", &AchievementItemUI::icon)
      .Field("title", &AchievementItemUI::title)
      .Field("desc", &AchievementItemUI::desc)
      .Field("completeImg", &AchievementItemUI::completeImg)
      .Field("cantRewardImg", &AchievementItemUI::cantRewardImg)
      .Field("rewardBtn", &AchievementItemUI::rewardBtn)
      .Field("processText", &AchievementItemUI::processText)
      .Field("processSlider", &AchievementItemUI::processSlider)
      .Field("itemImage", &AchievementItemUI::itemImage);
  // Keys repeat the member names letter for letter, including the capital in AnimationContainer.
  r.Register<DirectoryUI>("DirectoryUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("detailUI", &DirectoryUI::detailUI)
      .Field("introduce", &DirectoryUI::introduce)
      .Field("detailIndex", &DirectoryUI::detailIndex)
      .Field("AnimationContainer", &DirectoryUI::AnimationContainer)
      .Field("rewardBtn", &DirectoryUI::rewardBtn)
      .Field("closeBtn", &DirectoryUI::closeBtn)
      .Field("closeDetailBtn", &DirectoryUI::closeDetailBtn)
      .Field("directoryRewardUI", &DirectoryUI::directoryRewardUI)
      .Field("list", &DirectoryUI::list)
      .Field("cellTemplate", &DirectoryUI::cellTemplate);
  // The badge is a field of its own here, while MenuUI looks for a child by name.
  r.Register<DirectoryItemUI>("DirectoryItemUI")
      .Field("index", &DirectoryItemUI::index)
      .Field("enemyName", &DirectoryItemUI::enemyName)
      .Field("photo", &DirectoryItemUI::photo)
      .Field("detailBtn", &DirectoryItemUI::detailBtn)
      .Field("redPoint", &DirectoryItemUI::redPoint)
      .Field("lockImg", &DirectoryItemUI::lockImg);
  r.Register<NPCUI>("NPCUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("intro", &NPCUI::intro)
      .Field("btnClose", &NPCUI::btnClose)
      .Field("btnConfirm", &NPCUI::btnConfirm)
      .Field("getAbilityMessage", &NPCUI::getAbilityMessage)
      .Field("hideNPCTrigger", &NPCUI::hideNPCTrigger);
  // The spelling follows the class, with "Npc" here and "NPC" in the chain above.
  r.Register<HideNpcDirector>("HideNpcDirector").Field("enterShopTip", &HideNpcDirector::enterShopTip);
  r.Register<NotifyUI>("NotifyUI").Field("uiAnim", &BaseUI::uiAnim).Field("btnClose", &NotifyUI::btnClose);
}

}  // namespace hw
