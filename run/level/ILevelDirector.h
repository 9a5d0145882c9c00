#pragma once
// A level cut-scene: Play() it, and onPlayed is raised when it has played.
#include "engine/core/Event.h"

namespace hw {

class ILevelDirector {
 public:
  virtual ~ILevelDirector() = default;
  virtual void Play() = 0;
  Event<> onPlayed;
};

}  // namespace hw
