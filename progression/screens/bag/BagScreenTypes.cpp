/*
 * Ties text names to the bag screen's three component types and to the fields that are set in the
 * editor. Each string is separate from the member it points at, so renaming a member alone leaves
 * the registered name as it was.
 */
#include "progression/screens/bag/BagScreenTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseUIAction.h"
#include "progression/screens/bag/EquipSlot.h"
#include "progression/screens/bag/RepositoryItem.h"
#include "progression/screens/bag/RepositoryUI.h"

namespace hw {

void RegisterBagScreenTypes() {
  auto& r = ComponentRegistry::Instance();
  // The uiAnim field belongs to BaseUI, so it is bound through the base class's member pointer.
  r.Register<RepositoryUI>("RepositoryUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("closeBtn", &RepositoryUI::closeBtn)
      .Field("scrollRectList", &RepositoryUI::scrollRectList)
      .Field("hatSlot", &RepositoryUI::hatSlot)
      .Field("handheldSlot", &RepositoryUI::handheldSlot)
      .Field("accessorySlot", &RepositoryUI::accessorySlot)
      .Field("itemTemplate", &RepositoryUI::itemTemplate);
  // Left out are hasSelect, info, idx and clickCB, which SetItemData overwrites at every fill.
  r.Register<RepositoryItem>("RepositoryItem")
      .Field("goodsImg", &RepositoryItem::goodsImg)
      .Field("selectBG", &RepositoryItem::selectBG)
      .Field("content", &RepositoryItem::content)
      .Field("animDuraction", &RepositoryItem::animDuraction)
      .Field("itemName", &RepositoryItem::itemName)
      .Field("itemDesc", &RepositoryItem::itemDesc)
      .Field("redPoint", &RepositoryItem::redPoint);
  r.Register<EquipSlot>("EquipSlot")
      .Field("equipIcon", &EquipSlot::equipIcon)
      .Field("highlightImg", &EquipSlot::highlightImg)
      .Field("btn", &EquipSlot::btn);
}

}  // namespace hw
