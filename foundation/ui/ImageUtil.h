#pragma once
// Mesh helpers of the custom image widgets: the drawing rectangle of a sprite in its
// widget (padding, aspect, pixel snapping) and adding one quad to a mesh.
#include "engine/core/Math.h"
#include "engine/ui/SpriteInfo.h"

namespace hw {

class Canvas;
class Mesh;
class RectTransform;

class ImageUtil {
 public:
  struct Dimensions {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool operator==(const Dimensions&) const = default;
  };

  // activeSprite may be null: no padding, no size, the whole rectangle.
  static Dimensions GetDrawingDimensions(bool shouldPreserveAspect, const SpriteInfo* activeSprite,
                                         const RectTransform& rectTransform, const Canvas* canvas);
  static void PreserveSpriteAspectRatio(Rect& rect, Vec2 spriteSize, const RectTransform& rectTransform);
  // In the transform's own frame; snapped to whole screen pixels on a pixel-perfect
  // screen-space canvas.
  static Rect GetPixelAdjustedRect(const Canvas* canvas, const RectTransform& rectTransform);
  // Four vertices after the mesh's current n, and triangles (n, n+1, n+2), (n+2, n+3, n).
  static void AddQuad(Mesh& mesh, const Vec3 (&quadPositions)[4], Color color, const Vec3 (&quadUVs)[4]);
};

}  // namespace hw
