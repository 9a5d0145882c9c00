/*
 * Guards the creation hook with a flag, so repeated calls run it once.
 */
#include "foundation/util/BaseBehaviour.h"

namespace hw {

void BaseBehaviour::EnsureCreated() {
  if (hasCreated) return;
  // Set before the hook runs, so a nested EnsureCreated returns at once.
  hasCreated = true;
  OnCreated();
}

void BaseBehaviour::Start() { EnsureCreated(); }

}  // namespace hw
