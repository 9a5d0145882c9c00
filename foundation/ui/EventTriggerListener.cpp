/*
 * Gets or adds an object's listener, and passes each event first to its code call-back and then to
 * the handler named in scene data.
 */
#include "foundation/ui/EventTriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiEventBinding.h"

namespace hw {

EventTriggerListener* EventTriggerListener::Get(GameObject& g) {
  if (auto* l = g.GetComponent<EventTriggerListener>()) return l;
  return g.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Call(const Callback& cb, const std::string& method) {
  // Copied: a call-back may replace itself.
  if (cb) {
    Callback keep = cb;
    keep(gameObject());
  }
  UiEventBinding::Invoke(target, method, "EventTriggerListener");
}

}  // namespace hw
