#pragma once
// Tweens of a UI rectangle's anchored position, one axis, bound to the rectangle: a slide
// dies with its widget.
#include <memory>

#include "engine/tween/Tweener.h"

namespace hw {

class RectTransform;

class UiTweens {
 public:
  static std::shared_ptr<Tweener<float>> AnchorPosX(RectTransform& rect, float to, float duration);
  static std::shared_ptr<Tweener<float>> AnchorPosY(RectTransform& rect, float to, float duration);
};

}  // namespace hw
