#pragma once
// A gauge on a slanted fill: setting the value marks the bar, and the next frame moves the
// fill and the marker riding on it (once, however often the value was set).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace hw {

class CustonImage;
class RectTransform;

class CustonSlider : public Component {
 public:
  Vec2 vernierLeftPos{};
  Vec2 vernierRightPos{};
  Handle<RectTransform> vernier;
  Handle<CustonImage> progressImage;
  // Editor value backing `value`.
  float initValue = 0;

  float value() const { return value_; }
  void SetValue(float v);
  bool pendingUpdate() const { return pending_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float value_ = 0;
  bool pending_ = false;
};

}  // namespace hw
