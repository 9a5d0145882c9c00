#pragma once
// Something that moves along the road: which way it faces and whether it is parked.
#include "actors/entity/ISceneObject.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class IMoveable : public virtual ISceneObject {
 public:
  // Right when the x scale is above 0, else Left.
  virtual DirectEnum moveDirect() const = 0;
  virtual bool hasStatic() const = 0;
};

}  // namespace hw
