#pragma once
// A value between min and max shown by a fill rectangle (its right anchor follows the
// value, left to right) and an optional handle; a press or drag sets the value when
// interactable.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAction.h"

namespace hw {

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UiAction<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to [min, max]; listeners hear only a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  float value_ = 0;
};

}  // namespace hw
