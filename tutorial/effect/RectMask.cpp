/*
 * Moves a frame towards a target position and size, a step per update. Enabling or redirecting
 * restarts the glide: the frame catches taps again, the panels are resized to the scene and the
 * frame returns to its starting point. Update then closes the gap until landing, which sets
 * hasFinish and lets taps through.
 */
#include "tutorial/effect/RectMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hw {

namespace {
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
}  // namespace

void RectMask::OnEnable() {
  Image* image = borderRadiusImage.Get();
  // Taken once, so enabling again keeps a target set by Redirect instead of reading the frame's
  // current, possibly half-glided, place.
  if (!hasInit && image) {
    hasInit = true;
    if (auto* rect = image->gameObject().GetComponent<RectTransform>()) {
      brImageRectTransform = rect->GetHandle<RectTransform>();
      targetSizeDelta = rect->sizeDelta;
      targetPos = rect->anchoredPosition;
    }
  }
  RectTransform* f = frame();
  RectTransform* scene = sceneSizeRT.Get();
  if (f && scene) f->sizeDelta = scene->size();
  InitPlay();
}

void RectMask::Redirect(Vec2 pos, Vec2 sizeDelta, Vec2 anchoredPos, float glide) {
  targetSizeDelta = sizeDelta;
  targetPos = pos;
  // Anchors must change before InitPlay, which works out the starting position from them.
  if (RectTransform* f = frame()) {
    f->anchorMin = anchoredPos;
    f->anchorMax = anchoredPos;
  }
  // A left-out smooth would leave the frame still and blocking every tap.
  if (glide <= 0) {
    log::Warn("[RectMask] smooth ", glide, " would never move the mask; using 1");
    glide = 1;
  }
  smooth = glide;
  InitPlay();
}

void RectMask::SetFrameCatchesTaps(bool catches) {
  if (Image* image = borderRadiusImage.Get()) image->raycastTarget = catches;
}

void RectMask::InitPlay() {
  SetFrameCatchesTaps(true);
  FixBackgroundImage();
  if (RectTransform* f = frame()) ResetMaskImageAnchoredPosition(*f);
  hasFinish = false;
}

void RectMask::FixBackgroundImage() {
  RectTransform* scene = sceneSizeRT.Get();
  if (!scene) return;
  Vec2 size = scene->size();
  for (RectTransform* side : {leftBackGroundImage.Get(), rightBackGroundImage.Get()})
    if (side) side->sizeDelta.x = size.x;
  for (RectTransform* side : {topBackgroundImage.Get(), bottomBackgroundImage.Get()})
    if (side) side->sizeDelta = {size.x * 2, size.y};
}

void RectMask::ResetMaskImageAnchoredPosition(RectTransform& f) {
  if (f.anchorMin.x != f.anchorMax.x || f.anchorMin.y != f.anchorMax.y) {
    log::Warn("[RectMask] not support mask anchor not a point");
    return;
  }
  RectTransform* scene = sceneSizeRT.Get();
  if (!scene) return;
  Vec2 size = scene->size();
  Rect r = scene->rect();
  // Cancels the anchor's offset, so the glide starts at the scene's own origin. In a 1000 by 600
  // scene with r at (-500, -300), anchor (0, 1) gives (500, -300) and anchor (0.5, 0.5) gives (0,
  // 0).
  f.anchoredPosition = {-(f.anchorMin.x * size.x + r.x), -(f.anchorMin.y * size.y + r.y)};
}

void RectMask::Update() {
  if (hasFinish) return;
  RectTransform* f = frame();
  if (!f) return;
  Vec2 d = f->anchoredPosition - targetPos;
  if (std::hypot(d.x, d.y) > kLandDistance) {
    // Covers a share of the remaining gap, so the glide slows as it nears: with a delta of 0.02
    // and smooth 5, t is 0.1 and a gap of 100 becomes 90. The cap at 1 stops a long frame from
    // overshooting.
    float t = std::min(1.f, engine().time().deltaTime() * smooth);
    f->anchoredPosition = Lerp(f->anchoredPosition, targetPos, t);
    f->sizeDelta = Lerp(f->sizeDelta, targetSizeDelta, t);
    return;
  }
  // Landing is judged by position alone, so the size is set exactly here too.
  f->anchoredPosition = targetPos;
  f->sizeDelta = targetSizeDelta;
  hasFinish = true;
  SetFrameCatchesTaps(false);
}

}  // namespace hw
