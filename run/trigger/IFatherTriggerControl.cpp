/*
 * Answers from the implementer's Component base, or true when it has none.
 */
#include "run/trigger/IFatherTriggerControl.h"

#include "engine/core/Component.h"

namespace hw {

bool IFatherTriggerControl::IsControlEnabled() const {
  auto* component = dynamic_cast<const Component*>(this);
  return !component || component->enabled();
}

}  // namespace hw
