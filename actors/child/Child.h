#pragma once
// Switches the child's controller on with the level (its start and a revive) and off at its
// end, and screams when the level is lost.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class ChildGameControl;
class LevelControl;

class Child : public Component {
 public:
  // Editor value; the controller of the same object when not set.
  Handle<ChildGameControl> childGameControl;

  void InitDP(Container& container) override;
  void SetLevelControl(Handle<LevelControl> levelCtl);

 private:
  void SetControllerEnabled(bool enabled);

  Handle<LevelControl> levelCtl_;
  ConnectionBag subscriptions_;
};

}  // namespace hw
