#pragma once
// The animator bridge of a child effect (kick flash, range, sprint): one trigger per clip.
#include "actors/child/ChildAnimatorParam.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class ChildEffectState : public Component {
 public:
  // Editor value; the animator of the same object when not set.
  Handle<Animator> animator;

  void Attack() { Fire(ChildEffectAnimatorParam::Attack); }
  void Attack2() { Fire(ChildEffectAnimatorParam::Attack2); }
  void Attack3() { Fire(ChildEffectAnimatorParam::Attack3); }
  void Attack4() { Fire(ChildEffectAnimatorParam::Attack4); }
  void SprintRun() { Fire(ChildEffectAnimatorParam::SprintRun); }
  void SprintCombination() { Fire(ChildEffectAnimatorParam::SprintCombination); }

 private:
  void Fire(ChildEffectAnimatorParam p);
};

}  // namespace hw
