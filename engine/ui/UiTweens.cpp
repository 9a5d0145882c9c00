/*
 * Both calls hand a pointer to one Vec2 member to a shared helper, whose tween touches only that
 * axis, so x and y slides can run side by side.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace hw {

namespace {

std::shared_ptr<Tweener<float>> AnchorAxis(RectTransform& rect, float Vec2::*axis, float to, float duration) {
  Handle<RectTransform> h = rect.GetHandle<RectTransform>();
  // The callbacks hold a handle, so once the rectangle is gone the getter gives 0 and the setter
  // does nothing.
  auto tween = Tweens::To(
      rect.engine(), [h, axis] { return h.Get() ? h.Get()->anchoredPosition.*axis : 0.0f; },
      [h, axis](const float& v) {
        if (RectTransform* r = h.Get()) r->anchoredPosition.*axis = v;
      },
      to, duration);
  tween->SetTarget(h);
  return tween;
}

}  // namespace

std::shared_ptr<Tweener<float>> UiTweens::AnchorPosX(RectTransform& rect, float to, float duration) {
  return AnchorAxis(rect, &Vec2::x, to, duration);
}

std::shared_ptr<Tweener<float>> UiTweens::AnchorPosY(RectTransform& rect, float to, float duration) {
  return AnchorAxis(rect, &Vec2::y, to, duration);
}

}  // namespace hw
