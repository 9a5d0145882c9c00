#include "foundation/ui/EventTriggerListener.h"

#include "engine/core/GameObject.h"

namespace hw {

EventTriggerListener* EventTriggerListener::Get(GameObject& g) {
  if (auto* l = g.GetComponent<EventTriggerListener>()) return l;
  return g.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Call(const Callback& cb) {
  // Copied: a call-back may replace itself.
  if (cb) {
    Callback keep = cb;
    keep(gameObject());
  }
}

}  // namespace hw
