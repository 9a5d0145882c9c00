#pragma once
// What the child kicks, bombs and runs over with the cart.
#include "actors/entity/ISceneObject.h"
#include "engine/core/Event.h"

namespace hw {

class IMoveable;

class IDestoryableEntity : public virtual ISceneObject {
 public:
  // Bomb energy the child gets for destroying it.
  virtual float kickEnergy() const = 0;
  // Bottle caps dropped when hit.
  virtual int worth() const = 0;
  virtual bool hasDeath() const = 0;
  // Raised once, when it is hit.
  virtual Event<>& OnCarDestroyed() = 0;
  virtual bool CanDestory(bool hasBoom) = 0;
  virtual bool CanDestoryBySprint() = 0;
  // moveComp: the hitter (the child); may be null.
  virtual void Hit(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) = 0;
};

}  // namespace hw
