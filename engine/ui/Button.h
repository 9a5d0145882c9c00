#pragma once
// A clickable widget: a click (press and release over it) calls its listeners while it is
// interactable and enabled, then the handler bound in scene data.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiAction.h"
#include "engine/ui/UiEventBinding.h"

namespace hw {

class Button : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;
  UiAction<> onClick;
  // The click bound in scene data, called after the code listeners.
  Handle<GameObject> onClickTarget;
  std::string onClickMethod;

  // Its own flag, and no enclosing CanvasGroup that turns input off.
  bool IsInteractable() const;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace hw
