/*
 * Puts one translated string into both the sizing and the shown text, so the layout fits what is
 * read, and fires the animator trigger on each enable.
 */
#include "tutorial/dialog/HandTutorialNote.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/i18nUtil.h"

namespace hw {

void HandTutorialNote::SetNote(const std::string& dialog) {
  std::string text = i18nUtil::GetText(dialog);
  if (Text* t = sizeText.Get()) t->SetText(text);
  if (Text* t = showText.Get()) t->SetText(text);
}

void HandTutorialNote::OnEnable() {
  Animator* animator = textNodeAnimator.Get();
  if (animator && !animationTrigger.empty()) animator->SetTrigger(animationTrigger);
}

}  // namespace hw
