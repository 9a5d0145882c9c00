#include "foundation/ui/FoundationUiTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/ui/EventTriggerListener.h"

namespace hw {

void RegisterFoundationUiTypes() {
  ComponentRegistry::Instance().Register<EventTriggerListener>("EventTriggerListener");
}

}  // namespace hw
