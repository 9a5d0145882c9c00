/*
 * Calls the matching callback on enable or disable, and skips an unset one.
 */
#include "foundation/util/EntityLifecycleListener.h"

namespace hw {

void EntityLifecycleListener::OnEnable() {
  if (onActive) onActive();
}

void EntityLifecycleListener::OnDisable() {
  if (onDeactive) onDeactive();
}

}  // namespace hw
