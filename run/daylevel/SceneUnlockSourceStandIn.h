#pragma once
// Stands in for the game progress until it is built: nothing is unlocked, so every
// "Random" level is the night road. Tests unlock scenes directly.
#include <set>

#include "run/daylevel/ISceneUnlockSource.h"

namespace hw {

class SceneUnlockSourceStandIn : public ISceneUnlockSource {
 public:
  bool IsSceneUnlocked(SceneType scene) const override { return unlocked_.count(scene) > 0; }
  Event<>& UnlockChangedEvent() override { return changed_; }

  void Unlock(SceneType scene);

 private:
  std::set<SceneType> unlocked_;
  Event<> changed_;
};

}  // namespace hw
