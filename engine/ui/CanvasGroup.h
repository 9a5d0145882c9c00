#pragma once
// Fades a UI subtree as one: its alpha multiplies the drawing of every graphic at or below its
// object. interactable and blocksRaycasts are read by pointer handling.
#include "engine/core/Component.h"

namespace hw {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The product of the alphas of the enabled groups on the object and its ancestors.
  static float GroupAlpha(const GameObject& g);
};

}  // namespace hw
