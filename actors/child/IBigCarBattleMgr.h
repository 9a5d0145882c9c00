#pragma once
// The big-car battle as the child sees it: it tells him when the fight is over.
#include "engine/core/Event.h"

namespace hw {

class IBigCarBattleMgr {
 public:
  virtual ~IBigCarBattleMgr() = default;
  // Raised with the result when the fight ends.
  virtual Event<bool>& FinishEvent() = 0;
};

}  // namespace hw
