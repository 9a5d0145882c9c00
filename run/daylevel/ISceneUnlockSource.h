#pragma once
// Which road scenes the game progress has unlocked, for the random level pool.
#include "engine/core/Event.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class ISceneUnlockSource {
 public:
  virtual ~ISceneUnlockSource() = default;
  virtual bool IsSceneUnlocked(SceneType scene) const = 0;
  // Raised when an unlocked scene or car kind changes.
  virtual Event<>& UnlockChangedEvent() = 0;
};

}  // namespace hw
