/*
 * Binds the day chooser's four component types, and those of their members that are editor values,
 * to string names in the shared ComponentRegistry. Each Register call names a type and the chained
 * Field calls pair a name with a member pointer. State that is filled while running, such as a
 * card's data or a click callback, is left out.
 */
#include "progression/screens/daychooser/DayChooserTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/LocalizedTextEx.h"
#include "foundation/ui/BaseUIAction.h"
#include "progression/screens/daychooser/ChooseLevelNoteTipCard.h"
#include "progression/screens/daychooser/ChooseLevelUI.h"
#include "progression/screens/daychooser/LevelCard.h"
#include "progression/screens/daychooser/ListEndItem.h"

namespace hw {

void RegisterDayChooserTypes() {
  auto& r = ComponentRegistry::Instance();
  // uiAnim is declared in BaseUI, so its pointer is taken from there. dataArr, selectIdx,
  // uiAnimBusy and newLevelList are running state and get no field.
  r.Register<ChooseLevelUI>("ChooseLevelUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("openBtn", &ChooseLevelUI::openBtn)
      .Field("closeBtn", &ChooseLevelUI::closeBtn)
      .Field("scroll", &ChooseLevelUI::scroll)
      .Field("noteCard", &ChooseLevelUI::noteCard)
      .Field("showUIByUnlockLevel", &ChooseLevelUI::showUIByUnlockLevel)
      .Field("templateFolder", &ChooseLevelUI::templateFolder);
  // A new editor value in LevelCard needs its own Field line here, as nothing ties this list to
  // the class. data and hasSelect stay out because SetItemData sets them for each day.
  r.Register<LevelCard>("LevelCard")
      .Field("levelNameTxt", &LevelCard::levelNameTxt)
      .Field("selectXOffset", &LevelCard::selectXOffset)
      .Field("moveNode", &LevelCard::moveNode)
      .Field("clickBtn", &LevelCard::clickBtn)
      .Field("uiAnim", &LevelCard::uiAnim)
      .Field("bgImg", &LevelCard::bgImg)
      .Field("colorArr", &LevelCard::colorArr)
      .Field("failText", &LevelCard::failText)
      .Field("levelBGArr", &LevelCard::levelBGArr)
      .Field("halloweenPassStamp", &LevelCard::halloweenPassStamp)
      .Field("normalPassStamp", &LevelCard::normalPassStamp)
      .Field("selectBorderImg", &LevelCard::selectBorderImg)
      .Field("circleImg", &LevelCard::circleImg)
      .Field("unlockEquipImg", &LevelCard::unlockEquipImg)
      .Field("equipNode", &LevelCard::equipNode)
      .Field("unlockText", &LevelCard::unlockText)
      .Field("passStampImg", &LevelCard::passStampImg);
  r.Register<ChooseLevelNoteTipCard>("ChooseLevelNoteTipCard")
      .Field("scrollRect", &ChooseLevelNoteTipCard::scrollRect)
      .Field("card", &ChooseLevelNoteTipCard::card)
      .Field("showAnchorPosX", &ChooseLevelNoteTipCard::showAnchorPosX);
  // onClickEvent is a callback set in code, so only the button is registered.
  r.Register<ListEndItem>("ListEndItem").Field("clickBtn", &ListEndItem::clickBtn);
}

}  // namespace hw
