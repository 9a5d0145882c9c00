/*
 * Converts between canvas units and screen pixels and supplies the root rectangle and frame for
 * layout. Outside world space the canvas is always kReferenceHeight units high and its width
 * follows the screen's aspect ratio. A world-space canvas takes its size from its RectTransform
 * and converts through worldCamera. It is listed with the UiSystem while enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace hw {

Vec2 Canvas::screenSize() const {
  if (auto* s = engine().GetService<Screen>()) return {static_cast<float>(s->width()), static_cast<float>(s->height())};
  return {kReferenceWidth, kReferenceHeight};
}

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1;
  return screenSize().y / kReferenceHeight;
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* p = gameObject().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Rect Canvas::RootRect() const {
  if (renderMode == RenderMode::WorldSpace) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    Vec2 s = rt ? rt->sizeDelta : Vec2{kReferenceWidth, kReferenceHeight};
    Vec2 p = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    // Places the rectangle so that the pivot lies at 0: size 200 by 100 with pivot 0.5, 0.5 starts
    // at (-100, -50).
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
  }
  Vec2 screen = screenSize();
  float k = scaleFactor();
  // A screen 3000 pixels wide and twice kReferenceHeight high gives k = 2 and a width of 1500
  // units. The fallback avoids dividing by zero when the screen has no height.
  float w = k > 0 ? screen.x / k : kReferenceWidth;
  return {-w / 2, -kReferenceHeight / 2, w, kReferenceHeight};
}

RectTransform::Frame Canvas::RootFrame() const {
  RectTransform::Frame f;
  if (renderMode == RenderMode::WorldSpace) {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    f.offset = {p.x, p.y};
    f.scale = {s.x, s.y};
    return f;
  }
  Rect r = RootRect();
  // RootRect is centred on 0; this offset moves its corner to 0, so CanvasToScreen needs only a
  // multiplication.
  f.offset = {r.width / 2, r.height / 2};
  return f;
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  if (renderMode == RenderMode::WorldSpace) {
    auto* cam = worldCamera.Get();
    return cam ? cam->WorldToScreenPoint(Vec3(p)).xy() : p;
  }
  float k = scaleFactor();
  return {p.x * k, p.y * k};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
  if (renderMode == RenderMode::WorldSpace) {
    auto* cam = worldCamera.Get();
    return cam ? cam->ScreenToWorldPoint(Vec3(p)).xy() : p;
  }
  float k = scaleFactor();
  return k > 0 ? Vec2{p.x / k, p.y / k} : p;
}

void Canvas::OnEnable() { UiSystem::Of(engine()).AddCanvas(*this); }

void Canvas::OnDisable() {
  // Looks the system up instead of calling Of, since without one there is no list to leave.
  if (auto* ui = engine().GetService<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace hw
