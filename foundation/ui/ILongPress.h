#pragma once
// A press-and-hold button as the HUD, the screens and the player input see it: whether it is
// held, pressing or releasing it from code (the on-screen buttons of an input script), and
// its press and release events.
#include "engine/core/Event.h"

namespace hw {

class ILongPress {
 public:
  virtual ~ILongPress() = default;
  Event<> onDownEvent;
  Event<> onUpEvent;
  virtual bool state() const = 0;
  virtual void Press() = 0;
  virtual void Release() = 0;
};

}  // namespace hw
