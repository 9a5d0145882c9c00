/*
 * Resolves the listed components once in Awake, then inverts the state of each listed object and
 * component on a qualifying entry, so a mixed list swaps what is on and off.
 */
#include "run/trigger/ActiveFlipTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "run/trigger/TriggerUtil.h"

namespace hw {

void ActiveFlipTrigger::Awake() {
  for (std::size_t i = 0; i < components.size() && i < componentTypes.size(); ++i) {
    Component* first = components[i].Get();
    if (!first || componentTypes[i].empty()) continue;
    Handle<Component> found;
    for (const auto& c : first->gameObject().components()) {
      if (c->typeName() != componentTypes[i]) continue;
      found = c;
      break;
    }
    if (!found)
      log::Warn("[ActiveFlipTrigger].[Awake]: no component ", componentTypes[i], " on ", first->gameObject().name());
    // With no match this stores an empty handle, which the flip later skips.
    components[i] = found;
  }
}

void ActiveFlipTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!TriggerUtil::InLayerMask(targetLayer, other.gameObject())) return;
  // Entries outside targetLayer return earlier and do not use up the single shot.
  if (triggerCount > 0 && !multiTrigger) return;
  ++triggerCount;
  for (const auto& handle : objects)
    if (GameObject* g = handle.Get()) g->SetActive(!g->activeSelf());
  for (const auto& handle : components)
    if (Component* c = handle.Get()) c->SetEnabled(!c->enabled());
}

}  // namespace hw
