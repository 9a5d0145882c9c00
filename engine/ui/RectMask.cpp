/*
 * Makes sure its object has a RectTransform, adding one on waking or at any later lookup.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"

namespace hw {

void RectMask::Awake() { rectTransform(); }

RectTransform& RectMask::rectTransform() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  return *rt;
}

}  // namespace hw
