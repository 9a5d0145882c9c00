#pragma once
// Plays one command array, each command after the previous completed.
#include "engine/core/Event.h"
#include "tutorial/config/Commands.h"

namespace hw {

class ICommandDirector {
 public:
  virtual ~ICommandDirector() = default;
  // Raised when a played array has run to its end.
  Event<> completeEvent;
  // The first step runs inside the call; a play under way is dropped for the new one.
  virtual void Play(CommandList commandArr) = 0;
};

}  // namespace hw
