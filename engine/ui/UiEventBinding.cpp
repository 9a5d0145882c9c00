/*
 * Looks the target up at the moment of the call and sends it the method as a message, logging
 * under the widget's name on failure.
 */
#include "engine/ui/UiEventBinding.h"

#include "engine/core/Log.h"

namespace hw {

void UiEventBinding::Invoke(const Handle<GameObject>& target, std::string_view method, std::string_view widget) {
  if (method.empty()) return;
  GameObject* g = target.Get();
  if (!g) {
    log::Warn("[", widget, "]: the target of handler ", method, " is missing");
    return;
  }
  if (!g->SendMessage(method)) log::Warn("[", widget, "]: no component of ", g->name(), " handles ", method);
}

}  // namespace hw
