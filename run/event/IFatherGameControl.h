#pragma once
// What the event generator needs of the father's controller: whether he lives, how fast and
// where he walks, the father events it hands him and the end of his spits. The father's
// controller implements it (EndSpitEvent is the same member the child's view of him has).
#include "engine/core/Event.h"
#include "run/event/OccurDadEvent.h"

namespace hw {

class IFatherGameControl {
 public:
  virtual ~IFatherGameControl() = default;
  virtual bool IsAlive() const = 0;
  // Walking speed in units per second.
  virtual float CurrentSpeed() const = 0;
  virtual float PositionX() const = 0;
  virtual void addDadEvent(const OccurDadEvent& event) = 0;
  // The spit animation ended, caught or not.
  virtual Event<>& EndSpitEvent() = 0;
};

}  // namespace hw
