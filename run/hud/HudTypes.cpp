/*
 * Ties the type and field names used in scene and template documents to the HUD component classes
 * and their member pointers. Each Register call opens a type, and the Field calls chained to it
 * belong to that type. It has to run before a document naming one of these types is loaded.
 */
#include "run/hud/HudTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/i18n/LocalizedTextEx.h"
#include "foundation/ui/BaseUIAction.h"
#include "run/bigcar/BigCarBattleUI.h"
#include "run/bigcar/BigCarWarnUI.h"
#include "run/hud/ComboUI.h"
#include "run/hud/GameBottleCapUI.h"
#include "run/hud/PlayStateHUD.h"
#include "run/hud/PlayerControlUI.h"
#include "run/hud/SkillUIControler.h"
#include "run/hud/SupportEffectStateControl.h"
#include "run/hud/SupportJudgeUI.h"
#include "run/hud/WalkProgressControl.h"
#include "run/room/RoomMgr.h"

namespace hw {

void RegisterHudTypes() {
  // The strings are what documents refer to, so a member may be renamed in C++ but its string must
  // stay as it is, odd spellings such as "rightBtnNode2" included. A new document-set member needs
  // a Field line here, or documents cannot fill it.
  ComponentRegistry::Instance()
      .Register<PlayerControlUI>("PlayerControlUI")
      .Field("leftLP", &PlayerControlUI::leftLP)
      .Field("rightLP", &PlayerControlUI::rightLP)
      .Field("actionLP", &PlayerControlUI::actionLP)
      .Field("boomBtn", &PlayerControlUI::boomBtn)
      .Field("pauseBtn", &PlayerControlUI::pauseBtn)
      .Field("leftBtnNote", &PlayerControlUI::leftBtnNote)
      .Field("rightBtnNote", &PlayerControlUI::rightBtnNote)
      .Field("actionBtnNote", &PlayerControlUI::actionBtnNote)
      .Field("boomBtnNote", &PlayerControlUI::boomBtnNote)
      .Field("pauseBtnNote", &PlayerControlUI::pauseBtnNote)
      .Field("leftBtnNote2", &PlayerControlUI::leftBtnNote2)
      .Field("rightBtnNode2", &PlayerControlUI::rightBtnNode2)
      .Field("actionBtnNote2", &PlayerControlUI::actionBtnNote2);
  auto& r = ComponentRegistry::Instance();
  // This class lists its fields in its own Register function, so changes to them belong there.
  SkillUIControler::Register();
  r.Register<BoomBtn>("BoomBtn");
  // No fields: the counter finds its text by the child name "Text" and gets its coin manager by
  // injection.
  r.Register<GameBottleCapUI>("GameBottleCapUI");
  // Each "numN" must stay tied to its own member, because ComboUI picks the template for a digit
  // by position in the list num0 to num9. The entries of pos1, pos2 and pos3 count from the left
  // digit, so their order in a document matters.
  r.Register<ComboUI>("ComboUI")
      .Field("num0", &ComboUI::num0)
      .Field("num1", &ComboUI::num1)
      .Field("num2", &ComboUI::num2)
      .Field("num3", &ComboUI::num3)
      .Field("num4", &ComboUI::num4)
      .Field("num5", &ComboUI::num5)
      .Field("num6", &ComboUI::num6)
      .Field("num7", &ComboUI::num7)
      .Field("num8", &ComboUI::num8)
      .Field("num9", &ComboUI::num9)
      .Field("pos1", &ComboUI::pos1)
      .Field("pos2", &ComboUI::pos2)
      .Field("pos3", &ComboUI::pos3)
      .Field("comboText", &ComboUI::comboText)
      .Field("numContainer", &ComboUI::numContainer);
  // A document may leave comboUI out; PlayStateHUD::Start then takes the ComboUI on its own
  // object.
  r.Register<PlayStateHUD>("PlayStateHUD").Field("comboUI", &PlayStateHUD::comboUI);
  r.Register<SupportEffectStateControl>("SupportEffectStateControl")
      .Field("animator", &SupportEffectStateControl::animator);
  // uiAnim is a member of the base class BaseUI, yet it is listed for this panel and again for
  // BigCarBattleUI, next to each panel's own fields.
  r.Register<SupportJudgeUI>("SupportJudgeUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("nice", &SupportJudgeUI::nice)
      .Field("perfect", &SupportJudgeUI::perfect)
      .Field("nice_cn", &SupportJudgeUI::nice_cn)
      .Field("perfect_cn", &SupportJudgeUI::perfect_cn);
  r.Register<BigCarBattleUI>("BigCarBattleUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("slider", &BigCarBattleUI::slider)
      .Field("vernierLeftPos", &BigCarBattleUI::vernierLeftPos)
      .Field("vernierRightPos", &BigCarBattleUI::vernierRightPos)
      .Field("sliderAnimator", &BigCarBattleUI::sliderAnimator)
      .Field("predictionProgressNode", &BigCarBattleUI::predictionProgressNode);
  r.Register<BigCarWarnUI>("BigCarWarnUI")
      .Field("leftNode", &BigCarWarnUI::leftNode)
      .Field("rightNode", &BigCarWarnUI::rightNode);
  r.Register<WalkProgressControl>("WalkProgressControl")
      .Field("walkProgress", &WalkProgressControl::walkProgress)
      .Field("distanceText", &WalkProgressControl::distanceText)
      .Field("homeIcon", &WalkProgressControl::homeIcon)
      .Field("passageSignIcon", &WalkProgressControl::passageSignIcon)
      .Field("roomMgr", &WalkProgressControl::roomMgr);
}

}  // namespace hw
