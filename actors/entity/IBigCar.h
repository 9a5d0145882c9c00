#pragma once
// A big car in the battle with the child.
#include "actors/entity/ISceneObject.h"

namespace hw {

class BoxCollider2D;
class IChildGameControl;

class IBigCar : public virtual ISceneObject {
 public:
  virtual void CatchBigCar() = 0;
  virtual void KickBigCar() = 0;
  virtual void FightFinish(IChildGameControl* child, bool victory) = 0;
  virtual void SetConfrontVigour(float vigour, float coordX) = 0;
  virtual float timeout() const = 0;
  virtual float timeScale() const = 0;
  virtual int kickCount() const = 0;
  virtual BoxCollider2D* hitRange() const = 0;
};

}  // namespace hw
