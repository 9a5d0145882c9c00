#pragma once
// The layout rectangle of a UI object, relative to its parent's rectangle: anchors (fractions
// of the parent), a pivot (fraction of its own rectangle), the pivot's offset from the
// anchor reference point and the size beyond the anchors' span. Canvas space has its origin
// at the bottom left, y up. The object's Transform scale applies around the pivot; its
// position is not used by layout (move UI objects through anchoredPosition).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hw {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Frame of a rectangle in its canvas: canvasPoint = offset + scale * localPoint, where
  // the local origin is the pivot.
  struct Frame {
    Vec2 offset{};
    Vec2 scale{1, 1};
    Vec2 ToCanvas(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  };

  // The rectangle in its own frame (origin at the pivot).
  Rect rect() const;
  // The rectangle in its canvas's space (overlay: reference units; world space: world units).
  Rect CanvasRect() const;
  // The rectangle in screen pixels, origin bottom left.
  Rect ScreenRect() const;
  Frame CanvasFrame() const;
  Vec2 size() const;

  // The pivot's position inside the parent's rectangle frame, and the inverse.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 p);
  void SetSizeWithCurrentAnchors(bool vertical, float value);

  // The nearest canvas above or on this object.
  Canvas* canvas() const;

  // The parent's rectangle (its own frame) and frame, or the canvas root's.
  static void ParentRectAndFrame(const GameObject& g, Rect& parentRect, Frame& parentFrame);
};

}  // namespace hw
