/*
 * Shows and hides a screen by activating its object, with an optional action animating the change;
 * hideTimer_ carries a delayed deactivation over to the next call, which cancels it.
 */
#include "foundation/ui/BaseUI.h"

#include "engine/core/GameObject.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/ui/BaseUIAction.h"

namespace hw {

float BaseUI::Show(bool shutAnim) {
  CancelPendingHide();
  gameObject().SetActive(true);
  float result = 0;
  if (BaseUIAction* action = uiAnim.Get()) {
    action->Show(shutAnim);
    if (!shutAnim) result = action->GetShowTime();
  }
  EnsureCreated();
  OnShow(shutAnim);
  return result;
}

// With a hide time of 0.3, OnHide(false) runs now, 0.3 is returned and the object goes inactive
// when the timer completes; a zero time deactivates it at once.
float BaseUI::Hide(bool shutAnim) {
  CancelPendingHide();
  if (BaseUIAction* action = uiAnim.Get()) {
    action->Hide(shutAnim);
    float time = shutAnim ? 0 : action->GetHideTime();
    if (time != 0) {
      // The lambda holds a handle, not this screen, so it does nothing if the object is gone when
      // the timer fires.
      Handle<GameObject> self = gameObject().GetHandle();
      hideTimer_ = TimerUtil::AttachTimer(GetHandle(), time, [self] {
        if (GameObject* g = self.Get()) g->SetActive(false);
      });
      OnHide(false);
      return time;
    }
  }
  gameObject().SetActive(false);
  OnHide(shutAnim);
  return 0;
}

bool BaseUI::hidePending() const { return hideTimer_ && !hideTimer_->IsDone(); }

void BaseUI::CancelPendingHide() {
  if (hideTimer_) hideTimer_->Cancel();
  hideTimer_.reset();
}

void BaseUI::OnDestroy() { CancelPendingHide(); }

}  // namespace hw
