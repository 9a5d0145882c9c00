#pragma once
// What the speed triggers, the air walls and the entry triggers use of the child's
// controller. The child's controller implements it.
#include "foundation/types/GameTypes.h"

namespace hw {

class IChildTriggerControl {
 public:
  virtual ~IChildTriggerControl() = default;
  // The controller's move rule is MoveInRange.
  virtual bool IsMoveInRange() const = 0;
  // The controller's speed field.
  virtual float GetSpeed() const = 0;
  virtual void SetSpeed(float value) = 0;
  // Forces the walking direction; None releases it.
  virtual void SetMoveDirect(DirectEnum direct) = 0;
};

}  // namespace hw
