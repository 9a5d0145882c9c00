#pragma once
// Stands in for the equipment holder until equipment is built: nothing is worn.
#include "actors/child/IChildEquipStatus.h"

namespace hw {

class ChildEquipStatusStandIn : public IChildEquipStatus {
 public:
  bool IsWearingLongWeapon() const override { return false; }
};

}  // namespace hw
