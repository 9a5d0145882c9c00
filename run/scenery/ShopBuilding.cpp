/*
 * Measures the shop front once on waking, taking the first sprite found, inactive children
 * included, if none is set; without one the width keeps its default 0.
 */
#include "run/scenery/ShopBuilding.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

void ShopBuilding::Awake() {
  if (!sprite.Get()) {
    auto found = gameObject().GetComponentsInChildren<SpriteRenderer>(true);
    if (!found.empty()) sprite = found.front()->GetHandle<SpriteRenderer>();
  }
  const SpriteRenderer* s = sprite.Get();
  if (!s) {
    log::Warn("[ShopBuilding]: \"", gameObject().name(), "\" has no sprite");
    return;
  }
  // A sprite mirrored by a negative x scale still gets a positive width.
  width = s->LocalSize().x * std::fabs(s->transform().localScale().x);
}

}  // namespace hw
