#pragma once
// What the music player needs of its level: the level's start event and its road scene.
// The level controller provides it.
#include "engine/core/Event.h"

namespace hw {

class IBgmLevel {
 public:
  virtual ~IBgmLevel() = default;
  virtual Event<>& StartLevelEvent() = 0;
  // The level's SceneType as its number (Night 0 ... GhostStreet 5, None 999).
  virtual int SceneTypeValue() const = 0;
};

}  // namespace hw
