/*
 * Registers a camera with CameraControl on injection, and scales its virtual camera to the screen
 * from the authored values saved in Awake. Disabling the component takes it out of the controller
 * again.
 */
#include "run/camera/CameraEntity.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/render/Screen.h"
#include "run/camera/CameraControl.h"

namespace hw {

void CameraEntity::InitDP(Container& container) {
  if (auto control = container.TryResolve<CameraControl>()) InitDP(*control);
}

void CameraEntity::InitDP(CameraControl& cameraControl) {
  cameraControl_ = cameraControl.GetHandle<CameraControl>();
  // A repeated injection refreshes the handle but does not register again, which would only log a
  // repeat warning.
  if (registered_) return;
  registered_ = true;
  cameraControl.RegisterCamera(*this);
}

bool CameraEntity::hasFramingTransposer() const {
  VirtualCamera* vc = virtualCamera.Get();
  return vc && vc->hasFraming;
}

void CameraEntity::Awake() {
  VirtualCamera* vc = virtualCamera.Get();
  if (!vc) return;
  // Stays off until ChangeCamera makes this camera live.
  vc->SetEnabled(false);
  // Authored values are saved before the first fit, so later fits scale from them and never
  // compound.
  originSize = vc->orthographicSize;
  if (vc->hasFraming) cameraScreenYRate = vc->screenY;
  fitted_ = true;
  Screen* screen = engine().GetService<Screen>();
  if (!screen) {
    FixVirtualCamera(Screen::kDefaultWidth, Screen::kDefaultHeight);
    return;
  }
  FixVirtualCamera(screen->width(), screen->height());
  resized_ = screen->resized.Subscribe([this](int w, int h) { FixVirtualCamera(w, h); });
}

float CameraEntity::ScreenFactor(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  // Integer division: 2400x1080 gives 2 and returns here, 1920x1080 gives 1 and goes on.
  if (screenWidth / screenHeight >= 2) return 1;
  // 1920x1080 yields 1; 1024x768 yields 768 / 576, about 1.33, so the view grows taller to keep
  // its width.
  return static_cast<float>(screenHeight) / (static_cast<float>(screenWidth) * 9.0f / 16.0f);
}

void CameraEntity::FixVirtualCamera(int screenWidth, int screenHeight) {
  VirtualCamera* vc = virtualCamera.Get();
  if (!vc || !fitted_ || screenWidth <= 0 || screenHeight <= 0) return;
  // A wide screen shows the authored view (also after a resize from a narrow one).
  float factor = ScreenFactor(screenWidth, screenHeight);
  vc->orthographicSize = factor * originSize;
  // The offset from the middle shrinks as the view grows, keeping its world distance: 0.7 at
  // factor 1.33 becomes 0.65.
  if (vc->hasFraming) vc->screenY = (cameraScreenYRate - 0.5f) / factor + 0.5f;
}

void CameraEntity::OnDisable() {
  if (CameraControl* control = cameraControl_.Get()) control->UnregisterCamera(*this);
}

}  // namespace hw
