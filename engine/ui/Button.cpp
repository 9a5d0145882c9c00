/*
 * Forwards a click to the code listeners and then to the bound handler, unless the button or a
 * group above it blocks input.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace hw {

bool Button::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The walk begins at the button's own object, so a CanvasGroup beside it counts too; disabled
  // groups are ignored.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (auto* cg : o->GetComponents<CanvasGroup>())
      if (cg->enabled() && !cg->interactable) return false;
  return true;
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
  UiEventBinding::Invoke(onClickTarget, onClickMethod, "Button");
}

}  // namespace hw
