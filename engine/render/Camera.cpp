/*
 * Maps between world units and screen pixels for a camera, scaling around its position and the
 * middle of the screen. Awake and OnDestroy register and unregister it with the renderer service
 * when there is one.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace hw {

const Screen& Camera::screen() const {
  static const Screen kDefault;  // read-only: a camera outside a renderer sees the logical size
  Renderer* r = engine().GetService<Renderer>();
  return r ? r->screen() : kDefault;
}

float Camera::pixelsPerUnit() const {
  // The floor of 0.0001 keeps the division below finite when the size is zero or negative. With
  // size 5 on a screen 720 pixels high, a unit is 720 / 10 = 72 pixels.
  float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  return static_cast<float>(screen().height()) / (2 * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Screen& s = screen();
  Vec3 c = transform().position();
  float ppu = pixelsPerUnit();
  return {(world.x - c.x) * ppu + s.width() / 2.0f, (world.y - c.y) * ppu + s.height() / 2.0f, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
  const Screen& s = screen();
  Vec3 c = transform().position();
  float ppu = pixelsPerUnit();
  return {(p.x - s.width() / 2.0f) / ppu + c.x, (p.y - s.height() / 2.0f) / ppu + c.y, p.z + c.z};
}

Rect Camera::ViewRect() const {
  const Screen& s = screen();
  Vec3 c = transform().position();
  float halfH = orthographicSize, halfW = orthographicSize * s.aspect();
  return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

void Camera::Awake() {
  if (Renderer* r = engine().GetService<Renderer>()) r->Register(*this);
}

void Camera::OnDestroy() {
  if (Renderer* r = engine().GetService<Renderer>()) r->Unregister(*this);
}

}  // namespace hw
