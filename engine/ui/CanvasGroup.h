#pragma once
// Settings for a whole UI subtree: its alpha, whether its widgets take input, and whether
// its graphics catch pointer rays at all.
#include "engine/core/Component.h"

namespace hw {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace hw
