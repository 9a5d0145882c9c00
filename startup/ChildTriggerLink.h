#pragma once
// Sits on the child's object in a level scene and answers the speed triggers, air walls and
// entry triggers through the child's controller.
#include "engine/core/Component.h"
#include "run/trigger/IChildTriggerControl.h"

namespace hw {

class ChildGameControl;

class ChildTriggerLink : public Component, public IChildTriggerControl {
 public:
  bool IsMoveInRange() const override;
  float GetSpeed() const override;
  void SetSpeed(float value) override;
  void SetMoveDirect(DirectEnum direct) override;

 private:
  ChildGameControl* control() const;
};

}  // namespace hw
