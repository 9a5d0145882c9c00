/*
 * Paints one upgrade row from a record and passes clicks on its button to the callback inside that
 * record. Records arrive as a named message, are copied into data and then drawn, so a recycled
 * cell is fully described by the last record it got. Hovering moves the button through a single
 * tween that each new move replaces.
 */
#include "progression/screens/store/UpgradeStoreItemUI.h"

#include <any>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ui/EventTriggerListener.h"
#include "progression/screens/store/UiBits.h"

namespace hw {

void UpgradeStoreItemUI::Awake() {
  RegisterHandler("SetUpgradeStoreItemData", [this](const std::any& arg) {
    // The cast matches the exact type, so a message carrying anything else is ignored.
    if (const auto* record = std::any_cast<UpgradeStoreItemData>(&arg)) SetUpgradeStoreItemData(*record);
  });
}

void UpgradeStoreItemUI::OnCreated() {
  Button* btn = upgradeBtn.Get();
  if (!btn) return;
  Handle<UpgradeStoreItemUI> self = GetHandle<UpgradeStoreItemUI>();
  btn->onClick.AddListener([self] {
    if (UpgradeStoreItemUI* row = self.Get()) row->OnClickUpgrade();
  });
  EventTriggerListener* hover = EventTriggerListener::Get(btn->gameObject());
  hover->onEnter = [self](GameObject&) {
    // Hovering moves the button from -65 to -70, and leaving brings it back to -65.
    if (UpgradeStoreItemUI* row = self.Get()) row->MoveButtonTo(upgradeBtnEnterY - 5);
  };
  hover->onExit = [self](GameObject&) {
    if (UpgradeStoreItemUI* row = self.Get()) row->MoveButtonTo(upgradeBtnEnterY);
  };
}

void UpgradeStoreItemUI::OnDestroy() {
  // The tween moves the button's rect, so it is stopped when the row goes away.
  if (press_) press_->Kill();
}

void UpgradeStoreItemUI::OnClickUpgrade() {
  if (data.hasFullLevel || !data.onUpgradeCB) return;
  // The callback leads back to SetUpgradeStoreItemData, which overwrites data and the function
  // stored in it; running a copy keeps the function alive until it returns.
  auto cb = data.onUpgradeCB;
  cb(*this);
}

void UpgradeStoreItemUI::SetUpgradeStoreItemData(const UpgradeStoreItemData& record) {
  EnsureCreated();
  data = record;
  const UpgradeInfoAsset& info = data.itemConfig.upgradeInfo;
  uibits::SetActive(upgradePrice, !data.hasFullLevel);
  uibits::SetActive(coinImg, !data.hasFullLevel);
  if (!data.hasFullLevel) uibits::SetText(upgradePrice, "x" + std::to_string(data.price));
  // Set on every record, since a recycled cell would otherwise keep the previous row's state.
  if (Button* btn = upgradeBtn.Get()) btn->interactable = data.canUpgrade;
  uibits::SetText(nowEffect, info.nowEffect);
  uibits::SetText(nextLevelEffect, info.nextEffect);
  uibits::SetIcon(itemImg, info.icon);
  if (Image* badge = levelImg.Get()) {
    badge->sprite = info.level;
    badge->SetNativeSize();
  }
  uibits::SetText(itemName, info.title);
}

void UpgradeStoreItemUI::MoveButtonTo(float y) {
  // The old tween is stopped first, so a quick enter and exit do not pull the button two ways.
  if (press_) press_->Kill();
  press_.reset();
  Button* btn = upgradeBtn.Get();
  if (!btn) return;
  auto* rect = btn->gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  press_ = UiTweens::AnchorPosY(*rect, y, 0.2f);
}

}  // namespace hw
