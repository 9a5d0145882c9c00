/*
 * Looks up the text of an effect parameter and sets the animator trigger of that name; with no
 * animator the call does nothing.
 */
#include "actors/child/ChildEffectState.h"

#include "engine/core/GameObject.h"

namespace hw {

void ChildEffectState::Fire(ChildEffectAnimatorParam p) {
  Animator* a = animator.Get();
  if (!a) a = GetComponent<Animator>();
  if (a) a->SetTrigger(EnumName(p));
}

}  // namespace hw
