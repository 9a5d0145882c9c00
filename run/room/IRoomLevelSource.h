#pragma once
// What the room streamer needs of its level: the current LevelRoom (for the room count)
// and the level's start. The level controller implements it; the streamer finds it in the
// level's container or, failing that, in its own scene.
#include <optional>

#include "engine/core/Event.h"
#include "run/daylevel/LevelRoom.h"

namespace hw {

class IRoomLevelSource {
 public:
  virtual ~IRoomLevelSource() = default;
  // The run's current level; nullopt when the world has none (a test scene, level 0).
  virtual std::optional<LevelRoom> getCurrLevelRoom() const = 0;
  // Raised when the level has started (the controller's onStartLevelEvent).
  virtual Event<>& StartLevelEvent() = 0;
};

}  // namespace hw
