#pragma once
// A clickable widget: a click (press and release over it) calls its listeners while it is
// interactable and enabled.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiAction.h"

namespace hw {

class Button : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;
  UiAction<> onClick;

  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace hw
