/*
 * Works out where a sprite is drawn inside its widget and adds quads to meshes.
 * GetDrawingDimensions starts from the pixel-adjusted rectangle, optionally shrinks it to the
 * sprite's aspect, and last cuts off the padding as fractions of the result, so the padding scales
 * with the final size.
 */
#include "foundation/ui/ImageUtil.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hw {

ImageUtil::Dimensions ImageUtil::GetDrawingDimensions(bool shouldPreserveAspect, const SpriteInfo* activeSprite,
                                                      const RectTransform& rectTransform, const Canvas* canvas) {
  SpriteEdges padding = activeSprite ? activeSprite->padding : SpriteEdges{};
  Vec2 size = activeSprite ? activeSprite->pixelSize : Vec2{};
  Rect r = GetPixelAdjustedRect(canvas, rectTransform);

  float w = std::round(size.x);
  float h = std::round(size.y);
  // Without a sprite size the fractions would be 0/0: take the whole rectangle.
  float f[4] = {0, 0, 1, 1};
  if (w > 0 && h > 0) {
    // For a sprite 100 wide with padding 10 left and 20 right the fractions are 0.1 and 0.8; a
    // rectangle 50 wide starting at 0 is then drawn from 5 to 40.
    f[0] = padding.left / w;
    f[1] = padding.bottom / h;
    f[2] = (w - padding.right) / w;
    f[3] = (h - padding.top) / h;
  }
  if (shouldPreserveAspect && size.x * size.x + size.y * size.y > 0) PreserveSpriteAspectRatio(r, size, rectTransform);
  return {r.x + r.width * f[0], r.y + r.height * f[1], r.x + r.width * f[2], r.y + r.height * f[3]};
}

void ImageUtil::PreserveSpriteAspectRatio(Rect& rect, Vec2 spriteSize, const RectTransform& rectTransform) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.height <= 0) return;
  float spriteRatio = spriteSize.x / spriteSize.y;
  float rectRatio = rect.width / rect.height;
  Vec2 pivot = rectTransform.pivot;
  // A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 against 1, so the height drops to
  // 50; with pivot.y at 0.5 rect.y grows by 25, which keeps the pivot point in place.
  if (spriteRatio > rectRatio) {
    float oldHeight = rect.height;
    rect.height = rect.width * (1.0f / spriteRatio);
    rect.y += (oldHeight - rect.height) * pivot.y;
  } else {
    float oldWidth = rect.width;
    rect.width = rect.height * spriteRatio;
    rect.x += (oldWidth - rect.width) * pivot.x;
  }
}

Rect ImageUtil::GetPixelAdjustedRect(const Canvas* canvas, const RectTransform& rectTransform) {
  Rect r = rectTransform.rect();
  if (!canvas || canvas->renderMode == RenderMode::WorldSpace || canvas->scaleFactor() == 0 || !canvas->pixelPerfect)
    return r;
  // Corners to screen pixels, rounded, and back into the transform's frame.
  RectTransform::Frame f = rectTransform.CanvasFrame();
  float k = canvas->scaleFactor();
  auto snap = [&](Vec2 local) {
    Vec2 c = f.ToCanvas(local);
    // With k = 2, a canvas x of 10.3 is 20.6 pixels, rounds to 21 and comes back as 10.5.
    Vec2 px{std::round(c.x * k), std::round(c.y * k)};
    Vec2 back{px.x / k, px.y / k};
    return Vec2{f.scale.x != 0 ? (back.x - f.offset.x) / f.scale.x : local.x,
                f.scale.y != 0 ? (back.y - f.offset.y) / f.scale.y : local.y};
  };
  Vec2 a = snap({r.x, r.y});
  Vec2 b = snap({r.xMax(), r.yMax()});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void ImageUtil::AddQuad(Mesh& mesh, const Vec3 (&quadPositions)[4], Color color, const Vec3 (&quadUVs)[4]) {
  // Read before the vertices are added, so the triangles index the new ones.
  int n = mesh.vertexCount();
  for (int i = 0; i < 4; ++i) mesh.AddVertex(quadPositions[i], color, {quadUVs[i].x, quadUVs[i].y});
  mesh.AddTriangle(n, n + 1, n + 2);
  mesh.AddTriangle(n + 2, n + 3, n);
}

}  // namespace hw
