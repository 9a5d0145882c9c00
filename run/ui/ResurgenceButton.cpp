/*
 * Plays the button's clips by state name and registers the handler that turns the clip's end event
 * into onCloseCompleteEvent; the strings must match the animation data.
 */
#include "run/ui/ResurgenceButton.h"

#include "engine/anim/Animator.h"

namespace hw {

void ResurgenceButton::Awake() {
  RegisterHandler("onCloseComplete", [this] { onCloseComplete(); });
}

void ResurgenceButton::Start() {
  BaseBehaviour::Start();
  if (Animator* a = animator.Get()) a->Play("Idle");
}

void ResurgenceButton::PressDown() {
  if (Animator* a = animator.Get()) a->Play("StarButtonDown");
}

void ResurgenceButton::PressUp() {
  if (Animator* a = animator.Get()) a->Play("StarButtonUp");
}

}  // namespace hw
