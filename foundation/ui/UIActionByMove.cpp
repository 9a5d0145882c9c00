/*
 * Works out a shown and a hidden anchored position once, from where the rectangle stands at
 * creation, then moves between the two. Show and Hide first make sure creation has run, because
 * both targets are zero until then, and pass their target to MoveTo, which jumps there or starts a
 * tween. The tween is held so that a new move or the object's destruction can kill it.
 */
#include "foundation/ui/UIActionByMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace hw {

void UIActionByMove::OnCreated() {
  auto* rect = gameObject().GetComponent<RectTransform>();
  Vec2 here = rect ? rect->anchoredPosition : Vec2{};
  Vec2 offset = moveDirect == MoveDirectEnum::Horizontal ? Vec2{moveDistance, 0} : Vec2{0, moveDistance};
  // The offset points from shown to hidden. With a horizontal distance of -1, a screen that starts
  // shown at x = 100 hides at 99; one that starts hidden at 99 shows at 99 - (-1) = 100.
  if (initStatusIsShow) {
    showStatusAnchoredPosition = here;
    hidStatusAnchoredPosition = {here.x + offset.x, here.y + offset.y};
  } else {
    hidStatusAnchoredPosition = here;
    showStatusAnchoredPosition = {here.x - offset.x, here.y - offset.y};
  }
}

void UIActionByMove::Show(bool shutAnim) {
  EnsureCreated();
  MoveTo(showStatusAnchoredPosition, shutAnim);
}

void UIActionByMove::Hide(bool shutAnim) {
  EnsureCreated();
  MoveTo(hidStatusAnchoredPosition, shutAnim);
}

void UIActionByMove::MoveTo(Vec2 target, bool shutAnim) {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  // A new slide replaces one still running, so the two never fight over the position.
  if (tween_) tween_->Kill();
  tween_.reset();
  if (shutAnim) {
    rect->anchoredPosition = target;
    return;
  }
  // One tween of the blend factor moves both axes from where the rectangle stands now.
  Handle<RectTransform> h = rect->GetHandle<RectTransform>();
  Vec2 from = rect->anchoredPosition;
  tween_ = Tweens::To(
      engine(), [] { return 0.0f; },
      [h, from, target](const float& k) {
        if (auto* r = h.Get())
          r->anchoredPosition = {from.x + (target.x - from.x) * k, from.y + (target.y - from.y) * k};
      },
      1.0f, moveDuration);
  tween_->SetTarget(h);
}

void UIActionByMove::OnDestroy() {
  if (tween_) tween_->Kill();
}

}  // namespace hw
