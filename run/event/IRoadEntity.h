#pragma once
// What the car module needs of a road entity it released: its kind (for the ghost limit),
// whether it is a parked one, and the side it entered from. The road-entity base and the
// tractor's parts implement it.
#include "foundation/types/GameTypes.h"

namespace hw {

class IRoadEntity {
 public:
  virtual ~IRoadEntity() = default;
  virtual CarType GetCarType() const = 0;
  virtual bool HasStatic() const = 0;
  virtual void SetVectorEvent(VectorEvent side) = 0;
};

}  // namespace hw
