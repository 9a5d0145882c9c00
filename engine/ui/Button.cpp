#include "engine/ui/Button.h"

namespace hw {

void Button::OnPointerClick(PointerEventData&) {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke();
  UiEventBinding::Invoke(onClickTarget, onClickMethod, "Button");
}

}  // namespace hw
