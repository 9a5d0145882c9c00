#pragma once
// The big-car battle as the child sees it: it tells him when the fight is over.
#include "engine/core/Event.h"

namespace hw {

class IBigCarBattleMgr {
 public:
  virtual ~IBigCarBattleMgr() = default;
  // Raised with the result when the fight ends.
  virtual Event<bool>& FinishEvent() = 0;
  // The child reached the big car: the confrontation begins.
  virtual void StartFight() = 0;
  // The child's kicks in the confrontation.
  virtual void KickCar(int count) = 0;
};

}  // namespace hw
