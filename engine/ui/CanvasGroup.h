#pragma once
// Settings for a whole UI subtree: its alpha, whether its widgets take input, and whether
// its graphics catch pointer rays at all.
#include "engine/core/Component.h"

namespace hw {

class GameObject;

// Its alpha multiplies the drawing of every graphic at or below its object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The product of the alphas of the enabled groups on the object and its ancestors.
  static float GroupAlpha(const GameObject& g);
};

}  // namespace hw
