/*
 * Multiplies the alphas of enabled groups up the parent chain, each clamped to 0..1: 0.5 under 0.5
 * gives 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace hw {

float CanvasGroup::GroupAlpha(const GameObject& g) {
  float a = 1;
  for (const GameObject* o = &g; o; o = o->parent())
    for (auto* cg : o->GetComponents<CanvasGroup>())
      if (cg->enabled()) a *= std::clamp(cg->alpha, 0.0f, 1.0f);
  return a;
}

}  // namespace hw
