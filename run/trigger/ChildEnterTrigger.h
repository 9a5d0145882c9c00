#pragma once
// Tells the scene that the child walked into or out of this area. Code subscribes to the
// events; a scene document wires them as messages sent by name to target objects.
#include <string>
#include <vector>

#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class ChildEnterTrigger : public Component, public ITrigger {
 public:
  Event<> onChildEnter;
  Event<> onChildExit;
  // Editor values: the scene side of the two events, a message per target object.
  std::vector<Handle<GameObject>> onChildEnterTargets;
  std::vector<std::string> onChildEnterMessages;
  std::vector<Handle<GameObject>> onChildExitTargets;
  std::vector<std::string> onChildExitMessages;

  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::CHILD_ENTER; }
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace hw
