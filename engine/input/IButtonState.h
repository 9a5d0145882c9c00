#pragma once
// Held state of on-screen buttons by name ("left", "right", "action", "bomb"). The engine's
// Input answers from its virtual buttons; a HUD panel answers from its widgets.
#include <string_view>

namespace hw {

class IButtonState {
 public:
  virtual ~IButtonState() = default;
  virtual bool IsButtonHeld(std::string_view button) const = 0;
};

}  // namespace hw
