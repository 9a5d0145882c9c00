/*
 * Maps pointer positions to a value and the value to anchors. Presses, drags and SetValue all pass
 * through SetValueWithoutNotify, which clamps and redraws.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace hw {

float Slider::normalizedValue() const {
  // An empty range gives 0 instead of a division by zero.
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValueWithoutNotify(float v) {
  // std::clamp needs its bounds in order, hence the sorting.
  value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping, so pushing past a limit already reached stays silent.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (auto* f = fillRect.Get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = n;
  }
  if (auto* h = handleRect.Get()) {
    h->anchorMin.x = n;
    h->anchorMax.x = n;
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->ScreenRect();
  if (r.width <= 0) return;
  // On a slider starting at pixel 100, 200 wide, with range 0 to 10, a press at 150 gives 0.25 and
  // so 2.5.
  SetValue(minValue + std::clamp((screen.x - r.x) / r.width, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (interactable) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (interactable) SetFromPointer(e.position);
}

}  // namespace hw
