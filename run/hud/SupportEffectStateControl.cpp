/*
 * Starts the popup effect by setting a trigger on its animator.
 */
#include "run/hud/SupportEffectStateControl.h"

namespace hw {

void SupportEffectStateControl::Play() {
  if (Animator* a = animator.Get()) a->SetTrigger(kPlayTrigger);
}

}  // namespace hw
