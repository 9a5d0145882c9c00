/*
 * Drives the look and the clicks of one point. Init sets the day and whether it is open, then
 * Select and Unselect fire the animator's trigger and swap the two images, while a click is passed
 * on through onClickEvent together with the point itself.
 */
#include "progression/screens/map/LevelPoint.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/i18nUtil.h"
#include "progression/screens/store/UiBits.h"

namespace hw {

void LevelPoint::OnCreated() {
  // With no button set in the editor, the one on the point's own object is used, if there is one.
  if (!btn.Get())
    if (auto* own = gameObject().GetComponent<Button>()) btn = own->GetHandle<Button>();
  if (Button* b = btn.Get()) {
    Handle<LevelPoint> self = GetHandle<LevelPoint>();
    b->onClick.AddListener([self] {
      LevelPoint* p = self.Get();
      if (p && p->onClickEvent) {
        // Called through a copy, so a handler that replaces or clears onClickEvent does not
        // destroy the function while it runs.
        auto fn = p->onClickEvent;
        fn(*p);
      }
    });
  }
}

void LevelPoint::Init(int dayNum, const std::string& levelName, bool canClick, bool hasSelect) {
  // Makes sure OnCreated has settled btn before interactable is set below.
  EnsureCreated();
  id = dayNum;
  canClick_ = canClick;
  if (Text* t = levelText.Get()) t->SetText(i18nUtil::GetText(levelName));
  if (Button* b = btn.Get()) b->interactable = canClick;
  // For a closed day hasSelect is not looked at: no trigger fires and selected_ stays as it was.
  if (!canClick) {
    uibits::SetActive(disableImage, true);
    uibits::SetActive(selectImage, false);
    uibits::SetActive(unselectImage, false);
    return;
  }
  uibits::SetActive(disableImage, false);
  if (hasSelect)
    Select();
  else
    Unselect();
}

// The placeholder art has no animation: the two images carry the state as well.
void LevelPoint::Select() {
  selected_ = true;
  if (Animator* a = animator.Get()) a->SetTrigger(selectTrigger);
  if (!canClick_) return;  // a day not yet open keeps its grey look
  uibits::SetActive(selectImage, true);
  uibits::SetActive(unselectImage, false);
}

void LevelPoint::Unselect() {
  selected_ = false;
  if (Animator* a = animator.Get()) a->SetTrigger(unSelectTrigger);
  if (!canClick_) return;
  uibits::SetActive(selectImage, false);
  uibits::SetActive(unselectImage, true);
}

}  // namespace hw
