#pragma once
// A place where the child's action button does something scene-specific: while a listener
// (the child) stands in the box it is registered with him, and his action calls Trigger.
// Trigger resets count and invokes onTriggerHandle; it has acted only when a handler
// raised count to 1 or more, and a one-off trigger then leaves the listener.
#include <string>
#include <vector>

#include "run/trigger/IPlayerInteractTrigger.h"
#include "run/trigger/IPlayerInteractTriggerListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class BoxCollider2D;

class CommonPlayerInteractTrigger : public Component, public IPlayerInteractTrigger {
 public:
  // Editor values.
  int priorityValue = 0;  // document field "priority"
  bool hasOneOff = true;
  unsigned layerMask = 0;
  // The object's own box when empty.
  Handle<BoxCollider2D> boxCollider;
  Event<> onTriggerHandle;
  std::vector<Handle<GameObject>> onTriggerHandleTargets;
  std::vector<std::string> onTriggerHandleMessages;

  // Raised by onTriggerHandle's handlers when they did something.
  int count = 0;

  int priority() const override { return priorityValue; }
  void Focus(IPlayerInteractTriggerListener&) override {}
  void Unfocus(IPlayerInteractTriggerListener&) override {}
  bool Trigger(IPlayerInteractTriggerListener& listener) override;

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Every listener overlapping the box registers (or unregisters) this trigger.
  void UpdateOverlapping(bool add);
  BoxCollider2D* Box();
};

}  // namespace hw
