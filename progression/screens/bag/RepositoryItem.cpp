/*
 * Shows one bag row and hands its tap to the bag through clickCB. SetItemData puts a whole row in
 * place at once, while SetSelect changes only the selection and slides the content.
 */
#include "progression/screens/bag/RepositoryItem.h"

#include <any>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "progression/screens/store/UiBits.h"

namespace hw {

void RepositoryItem::Awake() {
  RegisterHandler("SetItemData", [this](const std::any& arg) {
    if (const auto* data = std::any_cast<EquipItemInfo>(&arg)) SetItemData(*data);
  });
}

void RepositoryItem::OnCreated() {
  if (Button* b = content.Get()) {
    Handle<RepositoryItem> self = GetHandle<RepositoryItem>();
    b->onClick.AddListener([self] {
      if (RepositoryItem* row = self.Get()) row->OnClick();
    });
  }
}

void RepositoryItem::OnDestroy() {
  if (slide_) slide_->Kill();
}

RectTransform* RepositoryItem::ContentRect() const {
  Button* b = content.Get();
  return b ? b->gameObject().GetComponent<RectTransform>() : nullptr;
}

void RepositoryItem::SetItemData(const EquipItemInfo& data) {
  EnsureCreated();
  info = data.itemInfo.equipInfo;
  uibits::SetText(itemName, data.itemInfo.name);
  uibits::SetText(itemDesc, data.itemInfo.desc);
  hasSelect = data.hasSelect;
  idx = data.index;
  clickCB = data.clickCB;
  uibits::SetActive(redPoint, data.isNew);
  uibits::SetIcon(goodsImg, info.icon);
  // A slide left from the cell's former item would go on moving the content after the position is
  // set below.
  if (slide_) slide_->Kill();
  slide_.reset();
  // The position is set directly, so a refill or a scroll shows worn rows already aside.
  if (RectTransform* rect = ContentRect()) rect->anchoredPosition.x = hasSelect ? kSelectedX : 0.0f;
  uibits::SetActive(selectBG, hasSelect);
}

void RepositoryItem::OnClick() {
  if (clickCB) {
    // The callback runs from a copy: if it leads to SetItemData on this row, clickCB is replaced
    // while the call is still going on.
    auto cb = clickCB;
    cb(*this, idx);
  }
  uibits::SetActive(redPoint, false);
}

void RepositoryItem::SetSelect(bool value) {
  hasSelect = value;
  if (slide_) slide_->Kill();
  slide_.reset();
  // The slide starts from wherever the content stands, so a quick second tap turns it back midway.
  if (RectTransform* rect = ContentRect())
    slide_ = UiTweens::AnchorPosX(*rect, value ? kSelectedX : 0.0f, animDuraction);
  uibits::SetActive(selectBG, value);
}

}  // namespace hw
