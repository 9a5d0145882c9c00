#include "progression/widgets/WidgetTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/widgets/LongPress.h"

namespace hw {

void RegisterWidgetTypes() {
  ComponentRegistry::Instance()
      .Register<LongPress>("LongPress")
      .Field("img", &LongPress::img)
      .Field("upAlpha", &LongPress::upAlpha)
      .Field("downAlpha", &LongPress::downAlpha)
      .Field("hasAnimation", &LongPress::hasAnimation);
}

}  // namespace hw
