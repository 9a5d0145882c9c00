/*
 * Ties the store components' names and editable members to the component registry, one chained
 * block per type. The names are plain strings that the compiler does not check against the
 * members, so a rename on one side has to be carried to the other by hand. Members that hold
 * runtime state, such as row records, are left out.
 */
#include "progression/screens/store/StoreScreenTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseUIAction.h"
#include "progression/screens/store/EquipStoreItemUI.h"
#include "progression/screens/store/EquipStoreUI.h"
#include "progression/screens/store/SelectToHorizontalMoveButton.h"
#include "progression/screens/store/SystemStoreUI.h"
#include "progression/screens/store/UpgradeHole.h"
#include "progression/screens/store/UpgradeStoreItemUI.h"
#include "progression/screens/store/UpgradeStoreUI.h"

namespace hw {

void RegisterStoreScreenTypes() {
  auto& r = ComponentRegistry::Instance();
  // uiAnim is declared in BaseUI, so its pointer is taken from there. currentUI is registered too,
  // which lets a template preset the opening tab; OnCreated picks one only when it is empty.
  r.Register<SystemStoreUI>("SystemStoreUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("equipStoreBtn", &SystemStoreUI::equipStoreBtn)
      .Field("upgradeStoreBtn", &SystemStoreUI::upgradeStoreBtn)
      .Field("equipStoreRedPoint", &SystemStoreUI::equipStoreRedPoint)
      .Field("upgradeStoreRedPoint", &SystemStoreUI::upgradeStoreRedPoint)
      .Field("equipStoreUI", &SystemStoreUI::equipStoreUI)
      .Field("upgradeStoreUI", &SystemStoreUI::upgradeStoreUI)
      .Field("currentUI", &SystemStoreUI::currentUI)
      .Field("closeBtn", &SystemStoreUI::closeBtn)
      .Field("coinText", &SystemStoreUI::coinText);
  // selectXOffset starts at 0, so a tab given no value here does not move when selected. The
  // selection flags and targetX are worked out at run time.
  r.Register<SelectToHorizontalMoveButton>("SelectToHorizontalMoveButton")
      .Field("button", &SelectToHorizontalMoveButton::button)
      .Field("moveNode", &SelectToHorizontalMoveButton::moveNode)
      .Field("selectXOffset", &SelectToHorizontalMoveButton::selectXOffset)
      .Field("smooth", &SelectToHorizontalMoveButton::smooth);
  // itemTemplate has a default path in the class and is what TemplateName returns for every row.
  r.Register<EquipStoreUI>("EquipStoreUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("scrollRectList", &EquipStoreUI::scrollRectList)
      .Field("itemTemplate", &EquipStoreUI::itemTemplate);
  // The distances and durations have defaults in the class, for example 954 for slodTargetX and
  // 0.4 for slodAnimationDuraction. The field names must keep the members' odd spelling.
  r.Register<EquipStoreItemUI>("EquipStoreItemUI")
      .Field("itemImg", &EquipStoreItemUI::itemImg)
      .Field("buyBtn", &EquipStoreItemUI::buyBtn)
      .Field("itemName", &EquipStoreItemUI::itemName)
      .Field("itemDesc", &EquipStoreItemUI::itemDesc)
      .Field("itemNode", &EquipStoreItemUI::itemNode)
      .Field("slodAnimationDuraction", &EquipStoreItemUI::slodAnimationDuraction)
      .Field("slodTargetX", &EquipStoreItemUI::slodTargetX)
      .Field("selectOffsetX", &EquipStoreItemUI::selectOffsetX)
      .Field("selectAnimDuraction", &EquipStoreItemUI::selectAnimDuraction)
      .Field("buySelectImg", &EquipStoreItemUI::buySelectImg)
      .Field("itemPrice", &EquipStoreItemUI::itemPrice)
      .Field("redPoint", &EquipStoreItemUI::redPoint);
  r.Register<UpgradeStoreUI>("UpgradeStoreUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("scrollRectList", &UpgradeStoreUI::scrollRectList)
      .Field("itemTemplate", &UpgradeStoreUI::itemTemplate);
  // The hover heights are not fields: they come from the constant upgradeBtnEnterY in the class.
  r.Register<UpgradeStoreItemUI>("UpgradeStoreItemUI")
      .Field("itemImg", &UpgradeStoreItemUI::itemImg)
      .Field("upgradeBtn", &UpgradeStoreItemUI::upgradeBtn)
      .Field("nowEffect", &UpgradeStoreItemUI::nowEffect)
      .Field("nextLevelEffect", &UpgradeStoreItemUI::nextLevelEffect)
      .Field("itemNode", &UpgradeStoreItemUI::itemNode)
      .Field("levelImg", &UpgradeStoreItemUI::levelImg)
      .Field("coinImg", &UpgradeStoreItemUI::coinImg)
      .Field("upgradePrice", &UpgradeStoreItemUI::upgradePrice)
      .Field("itemName", &UpgradeStoreItemUI::itemName);
  // Each pip carries its own level and a reference to the row it watches; a pip left at level 0
  // lights for a row at level 0 or above.
  r.Register<UpgradeHole>("UpgradeHole")
      .Field("level", &UpgradeHole::level)
      .Field("upgradeStoreItemUI", &UpgradeHole::upgradeStoreItemUI)
      .Field("upgradeLight", &UpgradeHole::upgradeLight);
}

}  // namespace hw
