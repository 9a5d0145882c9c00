#pragma once
// Flips objects on and off (and components' enabled state) when something of the target
// layers walks in: once, or at every entry with multiTrigger.
#include <string>
#include <vector>

#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class ActiveFlipTrigger : public Component, public ITrigger {
 public:
  // Editor values.
  unsigned targetLayer = 0;
  bool multiTrigger = false;
  std::vector<Handle<GameObject>> objects;
  std::vector<Handle<Component>> components;
  // Optional, one per entry of components: which component of that object to flip (by
  // type name); empty keeps the object's first component.
  std::vector<std::string> componentTypes;

  int triggerCount = 0;

  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::FATHER_TRIGGER; }
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void Awake() override;
};

}  // namespace hw
