#pragma once
// Lets timelines play sounds: a signal "PostEvent" with the event's name as its argument.
#include <string>

#include "engine/core/Component.h"

namespace hw {

class AudioEventTimelineHandle : public Component {
 public:
  // Posts the named event without an emitting object.
  void PostEvent(const std::string& eventName);

 protected:
  void Awake() override;
};

}  // namespace hw
