#pragma once
// Clips the drawing and the pointer rays of everything below it to its own rectangle.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace hw {

class RectMask2D : public Component {
 public:
  RectTransform& rectTransform() const;

 protected:
  void Awake() override;
};

}  // namespace hw
