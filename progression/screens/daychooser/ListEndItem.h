#pragma once
// The filler after the last day card: tall enough that the last card can scroll to the top
// of the list, and a tap on it scrolls back to the first card.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class Button;

class ListEndItem : public Component {
 public:
  Handle<Button> clickBtn;
  std::function<void()> onClickEvent;

  // The viewport less the two spacings and the card before it; never below 0 (a viewport
  // smaller than one card would otherwise give a negative row).
  static float FillerHeight(float viewport, float spacing, float before);

 protected:
  void Start() override;
};

}  // namespace hw
