/*
 * Sizes a UI bar and places a world object from the current screen when their components are
 * enabled; the public Fix methods repeat the step on demand. The bar's width is computed from the
 * width measured on the first Fix, so repeated calls don't add up.
 */
#include "progression/widgets/ScreenFitting.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hw {

void AutoAdpaterUIControl::OnEnable() {
  const Screen* screen = engine().GetService<Screen>();
  dpi_ = screen ? screen->dpi() : Screen::kFallbackDpi;
  Fix();
}

void AutoAdpaterUIControl::Fix() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  if (!canvas_)
    if (auto* c = gameObject().GetComponentInParent<Canvas>()) canvas_ = c->GetHandle<Canvas>();
  if (!measured_) {
    originSizeDeltaX_ = rt->sizeDelta.x;
    measured_ = true;
  }
  Canvas* canvas = canvas_.Get();
  const float s = canvas ? canvas->scaleFactor() : 1.0f;
  if (!(s > 0)) return;
  const Screen* screen = engine().GetService<Screen>();
  const float screenWidth = screen ? static_cast<float>(screen->width()) : Canvas::kReferenceWidth;
  // Screen pixels left after the bar, less its inside space, and the side margin: 1920 wide, bar
  // 1000, inside 148, scale 1 and 96 dpi give 1920 - 852 - 96 = 972, so sizeDelta.x becomes 1972.
  const float extra = screenWidth - (originSizeDeltaX_ - insideSideSpace) * s - maxSideSpace * dpi_;
  if (extra > 0) rt->sizeDelta.x = originSizeDeltaX_ + extra / s;
}

void FollowUI::Fix() {
  RectTransform* node = uiNode.Get();
  if (!node) return;
  Camera* cam = mainCamera.Get();
  if (!cam) {
    if (!warned_) log::Warn("[FollowUI]: ", gameObject().name(), " has no camera; not placed");
    warned_ = true;
    return;
  }
  // The object's own depth is kept, so it moves across the view without coming nearer the camera.
  const float depth = cam->WorldToScreenPoint(transform().position()).z;
  const Rect r = node->ScreenRect();
  const Vec2 origin{r.x + r.width * node->pivot.x, r.y + r.height * node->pivot.y};
  transform().SetPosition(cam->ScreenToWorldPoint({origin.x, origin.y, depth}));
}

}  // namespace hw
