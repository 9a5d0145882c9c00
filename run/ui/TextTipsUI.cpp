/*
 * Shows a timed message: Show fills the text, switches the content node on and arms a timer whose
 * callback hides the node again through Cancel.
 */
#include "run/ui/TextTipsUI.h"

#include "engine/ui/Text.h"
#include "foundation/timer/TimerUtil.h"

namespace hw {

void TextTipsUI::Show(const std::string& message, float seconds) {
  // Left running, the earlier toast's timer would hide the new message too early.
  if (autoCloseTimer_) autoCloseTimer_->Cancel();
  if (Text* t = text.Get()) t->SetText(message);
  if (GameObject* c = content.Get()) c->SetActive(true);
  autoCloseTimer_ = TimerUtil::AttachTimer(GetHandle(), seconds, [h = GetHandle<TextTipsUI>()] {
    if (TextTipsUI* tips = h.Get()) tips->Cancel();
  });
}

void TextTipsUI::Cancel() {
  if (GameObject* c = content.Get()) c->SetActive(false);
}

void TextTipsUI::OnDestroy() {
  if (autoCloseTimer_) autoCloseTimer_->Cancel();
}

}  // namespace hw
