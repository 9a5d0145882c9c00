/*
 * Drives the start button's animator and turns the kCloseComplete handler, registered in Awake,
 * into onCloseCompleteEvent; without an animator the Play calls are skipped and the event can
 * still be raised.
 */
#include "foundation/ui/StartButton.h"

#include "engine/anim/Animator.h"

namespace hw {

void StartButton::Awake() {
  RegisterHandler(kCloseComplete, [this] { onCloseComplete(); });
}

void StartButton::Start() {
  BaseBehaviour::Start();
  if (Animator* a = animator.Get()) a->Play("Idle");
}

void StartButton::PressDown() {
  if (Animator* a = animator.Get()) a->Play("StarButtonDown");
}

void StartButton::PressUp() {
  if (Animator* a = animator.Get()) a->Play("StarButtonUp");
}

void StartButton::onCloseComplete() { onCloseCompleteEvent.Raise(); }

}  // namespace hw
