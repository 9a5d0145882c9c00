#pragma once
// A press-and-hold button as the HUD and the player input see it: whether it is held, and
// pressing or releasing it from code (the on-screen buttons of an input script).
namespace hw {

class ILongPress {
 public:
  virtual ~ILongPress() = default;
  virtual bool state() const = 0;
  virtual void Press() = 0;
  virtual void Release() = 0;
};

}  // namespace hw
