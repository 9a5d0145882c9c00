/*
 * Turns pointer input into paired down and up events, with state_ blocking a second press before a
 * release and a release without a press. An animator, when set, shows the change in place of the
 * image's alpha.
 */
#include "progression/widgets/LongPress.h"

#include "engine/core/GameObject.h"

namespace hw {

void LongPress::Awake() {
  // The alphas are given on a 0 to 255 scale and converted in place, so this must run once: 51
  // becomes 0.2.
  upAlpha /= 255.0f;
  downAlpha /= 255.0f;
  if (auto* i = img.Get()) i->SetAlpha(upAlpha);
  if (hasAnimation)
    if (auto* a = gameObject().GetComponent<Animator>()) animator = a->GetHandle<Animator>();
}

void LongPress::OnPointerEnter(PointerEventData& e) {
  // A pointer that slides in while held down counts as a press.
  if (e.pressed) Press();
}

void LongPress::Press() {
  if (state_) return;
  if (auto* a = animator.Get())
    a->SetTrigger("DownTrigger");
  else if (auto* i = img.Get())
    i->SetAlpha(downAlpha);
  onDownEvent.Raise();
  state_ = true;
}

void LongPress::Release() {
  if (!state_) return;
  if (auto* a = animator.Get())
    a->SetTrigger("UpTrigger");
  else if (auto* i = img.Get())
    i->SetAlpha(upAlpha);
  onUpEvent.Raise();
  state_ = false;
}

}  // namespace hw
