/*
 * Records unlocked scenes, raising the change event once per new scene.
 */
#include "run/daylevel/SceneUnlockSourceStandIn.h"

namespace hw {

void SceneUnlockSourceStandIn::Unlock(SceneType scene) {
  if (unlocked_.insert(scene).second) changed_.Raise();
}

}  // namespace hw
