#pragma once
// A cut-scene whose camera can be undone (the shop and the hidden NPC); onRecovered is
// raised when the undo has finished.
#include "engine/core/Event.h"
#include "run/level/ILevelDirector.h"

namespace hw {

class IRecoverableDirector : public ILevelDirector {
 public:
  virtual void Recover() = 0;
  Event<> onRecovered;
};

}  // namespace hw
