#pragma once
// Base of everything the UI draws: a colour, whether it catches pointer rays, and its
// rectangle (the RectTransform of its object, added when missing).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItem.h"

namespace hw {

class Graphic : public Component {
 public:
  Color color{};
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  RectTransform& rectTransform() const;

  // True when the screen point lies in the rectangle and inside every enclosing mask.
  bool RaycastHit(Vec2 screenPoint) const;
  // The intersection of the enclosing masks' screen rectangles; false when none clips.
  bool ClipRect(Rect& out) const;
  // Appends what this graphic draws this frame, in screen pixels.
  virtual void AddDrawItems(std::vector<UiDrawItem>& out) const;

 protected:
  void Awake() override;
};

}  // namespace hw
