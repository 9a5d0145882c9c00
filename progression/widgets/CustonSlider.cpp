/*
 * Holds a gauge value and passes it on to the fill image and the marker in Update, each of which
 * may be absent.
 */
#include "progression/widgets/CustonSlider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/widgets/CustomImages.h"

namespace hw {

void CustonSlider::Awake() {
  value_ = initValue;
  // Makes the first Update place the fill and marker even if SetValue is not called.
  pending_ = true;
}

void CustonSlider::SetValue(float v) {
  if (v == value_) return;
  value_ = v;
  pending_ = true;
}

void CustonSlider::Update() {
  if (!pending_) return;
  pending_ = false;
  if (CustonImage* image = progressImage.Get()) image->SetFillAmount(value_);
  if (RectTransform* marker = vernier.Get()) {
    // Linear between the two end positions: with x from 0 to 200, a value of 0.25 gives 50. The
    // value is not clamped, so one outside 0 to 1 puts the marker beyond an end.
    Vec2 p{vernierLeftPos.x + (vernierRightPos.x - vernierLeftPos.x) * value_,
           vernierLeftPos.y + (vernierRightPos.y - vernierLeftPos.y) * value_};
    marker->transform().SetLocalPosition({p.x, p.y, 0});
  }
}

}  // namespace hw
