/*
 * Moves the content directly while a pointer drags it, and by spring or inertia afterwards. OnDrag
 * applies each movement at once and also sums it in frameDelta_, from which LateUpdate derives a
 * smoothed velocity_. LateUpdate also polls the event system to learn that the pointer was let go;
 * from the next frame on, velocity_ drives the coasting or feeds the spring.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace hw {
namespace {

// A critically damped spring towards target over about smoothTime seconds.
float Spring(float current, float target, float& speed, float smoothTime, float dt) {
  // The lower bound on smoothTime avoids dividing by zero. With smoothTime 0.1 and dt 0.02, omega
  // is 20, x is 0.4 and decay about 0.67, so content at rest 100 away is (100 + 40) * 0.67, about
  // 94, away after the frame.
  float omega = 2.0f / std::max(smoothTime, 1e-4f);
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

// Returns the signed move that brings the content back. For a view from 0 to 100, content from 10
// to 210 gives -10, content from -130 to 70 gives 30, and content covering the view gives 0.
float Overshoot(float lo, float hi, float viewLo, float viewHi, bool alignLow) {
  // Content smaller than the view rests at one edge.
  if (hi - lo <= viewHi - viewLo) return alignLow ? viewLo - lo : viewHi - hi;
  if (lo > viewLo) return viewLo - lo;
  if (hi < viewHi) return viewHi - hi;
  return 0;
}

}  // namespace

void ScrollRect::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

float ScrollRect::ScreenToCanvas() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  float screen = rt ? rt->ScreenRect().height : 0;
  return screen > 0 ? rt->CanvasRect().height / screen : 1.0f;
}

Vec2 ScrollRect::OutOfBounds() const {
  auto* view = gameObject().GetComponent<RectTransform>();
  RectTransform* c = content.Get();
  if (!view || !c) return {};
  Rect v = view->CanvasRect(), r = c->CanvasRect();
  Vec2 out{};
  if (horizontal) out.x = Overshoot(r.x, r.xMax(), v.x, v.xMax(), true);
  if (vertical) out.y = Overshoot(r.y, r.yMax(), v.y, v.yMax(), false);
  // Rounding in the canvas conversion is not an overshoot.
  if (std::fabs(out.x) < 1e-3f) out.x = 0;
  if (std::fabs(out.y) < 1e-3f) out.y = 0;
  return out;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!c || !isActiveAndEnabled()) return;
  // The first drag event picks the pointer that LateUpdate watches and drops any speed left from
  // coasting.
  if (!dragging_) {
    dragging_ = true;
    pointerId_ = e.pointerId;
    velocity_ = {};
  }
  float k = ScreenToCanvas();
  Vec2 d{horizontal ? e.delta.x * k : 0, vertical ? e.delta.y * k : 0};
  // Past an edge the content follows the finger at half speed: the elastic pull.
  Vec2 out = OutOfBounds();
  // out points back inside, so a movement of the opposite sign pulls further out: with out.x =
  // -10, a drag of 6 moves 3, while a drag of -6 counts in full.
  if (out.x != 0 && (out.x > 0) != (d.x > 0)) d.x *= 0.5f;
  if (out.y != 0 && (out.y > 0) != (d.y > 0)) d.y *= 0.5f;
  c->anchoredPosition = c->anchoredPosition + d;
  frameDelta_ = frameDelta_ + d;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = engine().time().unscaledDeltaTime();
  // The velocity divides by dt; on a frame without time, frameDelta_ is kept for the next one.
  if (dt <= 0) return;
  if (dragging_) {
    auto* ui = engine().GetService<UiSystem>();
    Vec2 frameVelocity{frameDelta_.x / dt, frameDelta_.y / dt};
    // A frame of 0.02 seconds counts for a fifth, so one jerky frame does not decide the throw,
    // and holding still before letting go lets the speed fade.
    float blend = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (frameVelocity - velocity_) * blend;
    frameDelta_ = {};
    if (!ui || !ui->eventSystem().isPressed(pointerId_)) dragging_ = false;
    return;
  }
  Vec2 out = OutOfBounds();
  Vec2 pos = c->anchoredPosition;
  float* axes[2] = {&pos.x, &pos.y};
  float* speeds[2] = {&velocity_.x, &velocity_.y};
  const float outs[2] = {out.x, out.y};
  for (int a = 0; a < 2; ++a) {
    // Each axis is handled alone, so one can spring back while the other coasts.
    if (outs[a] != 0) {
      float target = *axes[a] + outs[a];
      *axes[a] = Spring(*axes[a], target, *speeds[a], elasticity, dt);
      if (std::fabs(*axes[a] - target) < 0.01f) {
        *axes[a] = target;
        *speeds[a] = 0;
      }
    } else if (inertia) {
      *speeds[a] *= std::pow(decelerationRate, dt);
      // Scaling alone would not bring the speed to zero, so it is cut off below 1 unit per second.
      // Raising the rate to dt makes the loss independent of frame rate: two half-second steps
      // keep 0.135 in all, like one full second.
      if (std::fabs(*speeds[a]) < 1) *speeds[a] = 0;
      *axes[a] += *speeds[a] * dt;
    } else {
      *speeds[a] = 0;
    }
  }
  c->anchoredPosition = pos;
}

}  // namespace hw
