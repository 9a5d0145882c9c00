/*
 * Registers EventTriggerListener with its target and three method names under the strings that
 * documents use; its std::function call-backs are not registered as fields, so code has to set
 * them.
 */
#include "foundation/ui/FoundationUiTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/ui/EventTriggerListener.h"

namespace hw {

void RegisterFoundationUiTypes() {
  ComponentRegistry::Instance()
      .Register<EventTriggerListener>("EventTriggerListener")
      .Field("target", &EventTriggerListener::target)
      .Field("onDownMethod", &EventTriggerListener::onDownMethod)
      .Field("onUpMethod", &EventTriggerListener::onUpMethod)
      .Field("onClickMethod", &EventTriggerListener::onClickMethod);
}

}  // namespace hw
