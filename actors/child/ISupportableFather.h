#pragma once
// What the child needs of the father: where he is, his support and spit windows and the two
// events of his falls and spits. The father's controller implements it.
#include "engine/core/Event.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class Transform;

class ISupportableFather {
 public:
  virtual ~ISupportableFather() = default;

  virtual Transform& fatherTransform() = 0;
  // 1 forwards (right), -1 backwards (left).
  virtual int dropDirection() const = 0;
  virtual bool canSupportDrop() const = 0;
  // True when the support was taken; perfect: he was already falling.
  virtual bool SupportDrop(bool& perfect, SupportDegree& degree) = 0;
  virtual bool canSupportSpit() const = 0;
  virtual bool SupportSpit() = 0;
  virtual void CatchSpitSuccessfully() = 0;
  // Where the child stands to hold up a forward or backward fall and to catch a spit.
  virtual Transform* frontHelpPos() const = 0;
  virtual Transform* backHelpPos() const = 0;
  virtual Transform* catchPos() const = 0;
  // Set by the child around a bomb; entities cannot hurt him meanwhile.
  virtual void SetDuringBoom(bool value) = 0;

  // The cart sprint and the big-car fight. The father's controller has these under the same
  // names; a father without a cart (tests, the tutorial's dummies) ignores them.
  virtual void GetOnCart(Transform* /*buckle*/) {}
  // Nothing on the road hurts him (the sprint and the big-car rush).
  virtual void SetInvincibility(bool /*value*/) {}
  virtual void GetOffCart() {}
  virtual void SetTailShadow(bool /*enable*/) {}
  virtual void SetSpeed(float /*value*/) {}
  virtual void ResetBaseSpeed(float /*value*/) {}
  // He crashes off the cart towards direction (1 right, -1 left).
  virtual void OnCarCash(int /*direction*/) {}

  // An unsupported fall hit the child.
  virtual Event<>& AttackPlayerEvent() = 0;
  // The spit animation ended, caught or not.
  virtual Event<>& EndSpitEvent() = 0;
};

}  // namespace hw
