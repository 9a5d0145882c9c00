/*
 * Shows one shop row and slides its node sideways as the pointer enters or leaves the buy button
 * and when the item is sold. A record arrives by the "SetItemData" message or by a direct call and
 * is copied into data, which the click and hover handlers read later. slide_ holds the current
 * slide, and a new one replaces it.
 */
#include "progression/screens/store/EquipStoreItemUI.h"

#include <any>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ui/EventTriggerListener.h"
#include "progression/screens/store/UiBits.h"

namespace hw {

void EquipStoreItemUI::Awake() {
  RegisterHandler("SetItemData", [this](const std::any& arg) {
    // any_cast on a pointer gives null for another type, so a message with a different payload is
    // ignored.
    if (const auto* record = std::any_cast<EquipStoreItemData>(&arg)) SetItemData(*record);
  });
}

void EquipStoreItemUI::OnCreated() {
  Button* btn = buyBtn.Get();
  if (!btn) return;
  Handle<EquipStoreItemUI> self = GetHandle<EquipStoreItemUI>();
  btn->onClick.AddListener([self] {
    if (EquipStoreItemUI* row = self.Get()) row->OnClickBuy();
  });
  // The listener sits on the button's object, so it is the button and not the whole row that
  // reacts to the pointer.
  EventTriggerListener* hover = EventTriggerListener::Get(btn->gameObject());
  hover->onEnter = [self](GameObject&) {
    EquipStoreItemUI* row = self.Get();
    if (!row) return;
    row->SlideTo(row->selectOffsetX, row->selectAnimDuraction);
    uibits::SetActive(row->buySelectImg, true);
  };
  hover->onExit = [self](GameObject&) {
    EquipStoreItemUI* row = self.Get();
    if (!row) return;
    uibits::SetActive(row->buySelectImg, false);
    if (!row->data.hasSold) row->SlideTo(0, row->selectAnimDuraction);
  };
}

void EquipStoreItemUI::OnDestroy() {
  // Stops the slide from running on after the row is destroyed.
  if (slide_) slide_->Kill();
}

void EquipStoreItemUI::OnClickBuy() {
  if (data.hasSold || !data.onBuyCB) return;
  // Called through a copy, because the callback receives the row and may call SetItemData, which
  // overwrites data.onBuyCB.
  auto cb = data.onBuyCB;
  cb(*this);
}

void EquipStoreItemUI::SetItemData(const EquipStoreItemData& record) {
  EnsureCreated();
  data = record;
  uibits::SetText(itemName, data.itemConfig.name);
  uibits::SetText(itemDesc, data.itemConfig.desc);
  uibits::SetText(itemPrice, "x" + std::to_string(data.price));
  uibits::SetIcon(itemImg, data.itemConfig.equipInfo.icon);
  // A slide left from the previous record would go on moving the node after the position is set
  // directly below.
  if (slide_) slide_->Kill();
  slide_.reset();
  if (RectTransform* node = itemNode.Get()) node->anchoredPosition.x = data.hasSold ? slodTargetX : 0.0f;
  uibits::SetActive(redPoint, data.isNew);
}

void EquipStoreItemUI::SetSlod(bool value) {
  data.hasSold = value;
  SlideTo(slodTargetX, slodAnimationDuraction);
}

void EquipStoreItemUI::SlideTo(float x, float duration) {
  // Two slides on the same node would both write its x, so the old one ends first; the reset
  // leaves slide_ empty if there is no node.
  if (slide_) slide_->Kill();
  slide_.reset();
  if (RectTransform* rect = itemNode.Get()) slide_ = UiTweens::AnchorPosX(*rect, x, duration);
}

}  // namespace hw
