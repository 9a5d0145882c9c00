#pragma once
// A plain scroll view: its rectangle is the viewport and content moves inside it under a
// dragged pointer, keeps going with inertia when let go, and springs back when pulled past
// an edge. Content shorter than the viewport rests at its top (or left) edge.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace hw {

class ScrollRect : public Component, public IDragHandler {
 public:
  Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Share of the speed kept after one second of coasting.
  float decelerationRate = 0.135f;
  // Seconds the spring takes to pull the content back inside.
  float elasticity = 0.1f;

  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  // How far the content must move (canvas units) to sit inside its limits.
  Vec2 OutOfBounds() const;
  void StopMovement() { velocity_ = {}; }

  void OnDrag(PointerEventData& e) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float ScreenToCanvas() const;
  Vec2 velocity_{};
  Vec2 frameDelta_{};
  bool dragging_ = false;
  int pointerId_ = 0;
};

}  // namespace hw
