/*
 * Resolves layout by climbing the object tree: size and position ask ParentRectAndFrame for the
 * parent's rectangle and frame, which ask the same of the next one up, until a root canvas or an
 * object with no RectTransform above it ends the climb. Nothing is cached, so a changed anchor
 * shows in the next query, and the cost of a query grows with nesting depth.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace hw {
namespace {

// The nearest object above g with a RectTransform; nullptr at a root.
const GameObject* RectParent(const GameObject& g) {
  // Objects in between without a RectTransform are skipped, and their scale plays no part.
  for (const GameObject* p = g.parent(); p; p = p->parent())
    if (p->GetComponent<RectTransform>()) return p;
  return nullptr;
}

}  // namespace

Vec2 RectTransform::size() const {
  Rect parent;
  Frame frame;
  ParentRectAndFrame(gameObject(), parent, frame);
  // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give 180; equal anchors leave
  // sizeDelta as the size.
  return {(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
}

Rect RectTransform::rect() const {
  if (auto* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c->RootRect();
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::localPosition() const {
  Rect parent;
  Frame frame;
  ParentRectAndFrame(gameObject(), parent, frame);
  // The reference point lies the pivot's share of the way between the anchors: parent x -100,
  // width 200, anchors 0.5 and 1, pivot 0.5 give -100 + 200 * 0.75 = 50.
  float ax = parent.x + parent.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
  float ay = parent.y + parent.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
  return {ax + anchoredPosition.x, ay + anchoredPosition.y};
}

void RectTransform::SetLocalPosition(Vec2 p) {
  Vec2 now = localPosition();
  anchoredPosition = anchoredPosition + (p - now);
}

void RectTransform::SetSizeWithCurrentAnchors(bool vertical, float value) {
  Rect parent;
  Frame frame;
  ParentRectAndFrame(gameObject(), parent, frame);
  // Solves size() for sizeDelta: a height of 50 in a parent 200 high with anchors 0 and 1 stores
  // -150.
  if (vertical)
    sizeDelta.y = value - (anchorMax.y - anchorMin.y) * parent.height;
  else
    sizeDelta.x = value - (anchorMax.x - anchorMin.x) * parent.width;
}

RectTransform::Frame RectTransform::CanvasFrame() const {
  if (auto* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c->RootFrame();
  Rect parent;
  Frame parentFrame;
  ParentRectAndFrame(gameObject(), parent, parentFrame);
  Vec2 local = localPosition();
  Vec3 s = transform().localScale();
  Frame f;
  f.offset = parentFrame.ToCanvas(local);
  f.scale = {parentFrame.scale.x * s.x, parentFrame.scale.y * s.y};
  return f;
}

Rect RectTransform::CanvasRect() const {
  Frame f = CanvasFrame();
  Rect r = rect();
  Vec2 a = f.ToCanvas({r.x, r.y});
  Vec2 b = f.ToCanvas({r.xMax(), r.yMax()});
  // A negative scale swaps the corners; taking the minimum and the absolute difference keeps the
  // size positive.
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect RectTransform::ScreenRect() const {
  Rect r = CanvasRect();
  Canvas* c = canvas();
  if (!c) return r;
  Vec2 a = c->CanvasToScreen({r.x, r.y});
  Vec2 b = c->CanvasToScreen({r.xMax(), r.yMax()});
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void RectTransform::ParentRectAndFrame(const GameObject& g, Rect& parentRect, Frame& parentFrame) {
  const GameObject* p = RectParent(g);
  if (p) {
    auto* prt = p->GetComponent<RectTransform>();
    parentRect = prt->rect();
    parentFrame = prt->CanvasFrame();
    return;
  }
  // A root without a canvas above it: lay out against the reference screen.
  Canvas* c = g.GetComponentInParent<Canvas>();
  if (c) {
    parentRect = c->RootRect();
    parentFrame = c->RootFrame();
  } else {
    parentRect = {0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    parentFrame = Frame{};
  }
}

}  // namespace hw
