/*
 * Places the borders at the camera's x plus and minus half the view's width at each update. The
 * half sizes are taken at Start and on a window resize, not per frame, so a changed
 * orthographicSize takes effect at the next of these.
 */
#include "run/camera/CameraBorder.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace hw {

VirtualCamera* CameraBorder::ViewCamera() const {
  if (VirtualCamera* c = camer.Get()) return c;
  return GetComponent<VirtualCamera>();
}

void CameraBorder::Start() {
  TakeHalfSizes();
  // After the cameras' own re-fit, which subscribed when they were created.
  if (Screen* screen = engine().GetService<Screen>())
    resized_ = screen->resized.Subscribe([this](int, int) { TakeHalfSizes(); });
}

void CameraBorder::TakeHalfSizes() {
  VirtualCamera* c = ViewCamera();
  if (!c) return;
  const Screen* screen = engine().GetService<Screen>();
  Screen fallback;
  // Without a Screen service, the size of a default-built Screen is used.
  const Screen& s = screen ? *screen : fallback;
  halfScreenHeight = c->orthographicSize;
  // An orthographic size of 5 on a 1920 by 1080 screen gives a half width of about 8.89.
  halfScreenWidth = halfScreenHeight * static_cast<float>(s.width()) / static_cast<float>(s.height());
}

void CameraBorder::Update() {
  VirtualCamera* c = ViewCamera();
  if (!c) return;
  float x = c->transform().position().x;
  auto place = [](GameObject* border, float bx) {
    if (!border) return;
    Vec3 p = border->transform().position();
    // Just x follows the camera; a border keeps its own y and z.
    border->transform().SetPosition({bx, p.y, p.z});
  };
  place(leftBorder.Get(), x - halfScreenWidth);
  place(rightBorder.Get(), x + halfScreenWidth);
}

void CameraBorder::SetBordersActive(bool active) {
  if (GameObject* l = leftBorder.Get()) l->SetActive(active);
  if (GameObject* r = rightBorder.Get()) r->SetActive(active);
}

void CameraBorder::OnEnable() { SetBordersActive(true); }

void CameraBorder::OnDisable() { SetBordersActive(false); }

}  // namespace hw
