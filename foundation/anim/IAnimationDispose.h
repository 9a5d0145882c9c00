#pragma once
// What game code asks of a skeletal animation player: play or stop by name, and hear
// completions and animation events.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace hw {

using PlayCompleteCB = std::function<void(const std::string&)>;

class IAnimationDispose {
 public:
  virtual ~IAnimationDispose() = default;
  virtual void Play(const std::string& actionName) = 0;
  virtual void Stop(const std::string& actionName) = 0;
  // Raised with the animation's name at every completion; add with Subscribe, remove by the connection.
  virtual Event<const std::string&>& OnPlayCompleteEvent() = 0;
  virtual Event<const std::string&>& OnAnimationEvent() = 0;
};

}  // namespace hw
