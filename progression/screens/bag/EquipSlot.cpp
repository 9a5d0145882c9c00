/*
 * Keeps a slot's selected flag in step with its highlight and reports taps to its subscribers.
 */
#include "progression/screens/bag/EquipSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/BaseItemConfig.h"
#include "progression/screens/store/UiBits.h"

namespace hw {

void EquipSlot::Start() {
  if (Button* b = btn.Get()) {
    Handle<EquipSlot> self = GetHandle<EquipSlot>();
    b->onClick.AddListener([self] {
      if (EquipSlot* slot = self.Get()) slot->OnClickBtn();
    });
  }
}

void EquipSlot::OnClickBtn() {
  // The flag flips before the event, because RepositoryUI::OnClickEquipSlot reads the new value.
  // SetHasSelect alone raises nothing, so the bag can call it freely.
  SetHasSelect(!hasSelect_);
  onClick.Raise();
}

void EquipSlot::SetHasSelect(bool value) {
  hasSelect_ = value;
  uibits::SetActive(highlightImg, value);
}

void EquipSlot::SetEquipInfo(const EquipInfoAsset* info) {
  uibits::SetIcon(equipIcon, info ? info->icon : std::string());
}

}  // namespace hw
