#pragma once
// A road entity as the generator, the child and the father see it.
#include "actors/entity/IAttackableEntity.h"
#include "actors/entity/IDestoryableEntity.h"
#include "actors/entity/IMoveable.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class ICar : public IDestoryableEntity, public IMoveable, public IAttackableEntity {
 public:
  virtual CarType carType() const = 0;
  // The side from which it entered; set by its creator after placing it.
  virtual VectorEvent vectorEvent() const = 0;
  virtual void SetVectorEvent(VectorEvent value) = 0;
};

}  // namespace hw
