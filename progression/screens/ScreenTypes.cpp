#include "progression/screens/ScreenTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseUIAction.h"
#include "foundation/ui/ILongPress.h"
#include "foundation/ui/StartButton.h"
#include "progression/screens/MenuUI.h"
#include "progression/screens/NotifyUI.h"
#include "progression/screens/SettingUI.h"
#include "progression/screens/StartControlUI.h"
#include "progression/screens/StartUI.h"
#include "run/coin/CoinManager.h"
#include "run/ui/UIControl.h"

namespace hw {

void RegisterScreenTypes() {
  auto& r = ComponentRegistry::Instance();
  r.Register<StartUI>("StartUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("startBtn", &StartUI::startBtn)
      .Field("highestWalkRecord", &StartUI::highestWalkRecord)
      .Field("bottleCapNum", &StartUI::bottleCapNum)
      .Field("coinManager", &StartUI::coinManager);
  r.Register<StartControlUI>("StartControlUI");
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
  r.Register<SettingUI>("SettingUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("MusicCloseIcon", &SettingUI::MusicCloseIcon)
      .Field("SoundCloseIcon", &SettingUI::SoundCloseIcon)
      .Field("uiControl", &SettingUI::uiControl)
      .Field("faqButton", &SettingUI::faqButton)
      .Field("buttonLayoutNode", &SettingUI::buttonLayoutNode);
  r.Register<NotifyUI>("NotifyUI").Field("uiAnim", &BaseUI::uiAnim).Field("btnClose", &NotifyUI::btnClose);
}

}  // namespace hw
