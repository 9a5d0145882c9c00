#pragma once
// A CHANGE_SPEED trigger: the speed the father gains while he stands in it.
#include "run/trigger/ITrigger.h"

namespace hw {

class IChangeSpeedTrigger : public ITrigger {
 public:
  virtual float speedValue() const = 0;
};

}  // namespace hw
