/*
 * Supplies the colour, layer order, size and world box of one sprite. Size and pivot are asked
 * from the Renderer service's art at each call, with a centred 1 by 1 box when there is no such
 * service. Awake registers the component with that service and OnDestroy takes it out again.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace hw {

Color SpriteRenderer::FinalColor() const {
  Color t = material_.Tint();
  return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

int SpriteRenderer::sortingLayerOrder() const {
  // The flag is mutable so this const query can warn once per component, however often it is
  // asked.
  if (!warnedLayer_ && !SortingLayers::Exists(sortingLayerName)) {
    warnedLayer_ = true;
    log::Warn("[SpriteRenderer].[sortingLayerOrder]: unknown sorting layer '", sortingLayerName, "' on ",
              gameObject().name(), ", drawn as Default");
  }
  return SortingLayers::OrderOf(sortingLayerName);
}

Vec2 SpriteRenderer::LocalSize() const {
  Renderer* r = engine().GetService<Renderer>();
  Vec2 art = r ? r->art().SizeOf(sprite) : Vec2{1, 1};
  if (width <= 0 || art.x <= 0) return art;
  // Art of 2 by 1 with width 3 becomes 3 by 1.5.
  return {width, art.y * width / art.x};
}

Rect SpriteRenderer::WorldBounds() const {
  Renderer* r = engine().GetService<Renderer>();
  Vec2 pivot = r ? r->art().PivotOf(sprite) : Vec2{0.5f, 0.5f};
  Vec2 size = LocalSize();
  Vec3 scale = transform().lossyScale();
  float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
  Vec3 p = transform().position();
  // A flip mirrors around the pivot.
  bool flipped = (scale.x < 0) != flipX;
  // A negative x scale and flipX cancel out; with just one of them, a pivot of 0.25 becomes 0.75.
  float px = flipped ? 1 - pivot.x : pivot.x;
  float py = scale.y < 0 ? 1 - pivot.y : pivot.y;
  return {p.x - px * w, p.y - py * h, w, h};
}

void SpriteRenderer::Awake() {
  if (Renderer* r = engine().GetService<Renderer>()) r->Register(*this);
}

void SpriteRenderer::OnDestroy() {
  if (Renderer* r = engine().GetService<Renderer>()) r->Unregister(*this);
}

}  // namespace hw
