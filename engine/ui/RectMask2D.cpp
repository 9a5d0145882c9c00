/*
 * Gives the mask's object its rectangle: Awake and each lookup add a RectTransform if none is
 * there.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"

namespace hw {

void RectMask2D::Awake() { rectTransform(); }

RectTransform& RectMask2D::rectTransform() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  return *rt;
}

}  // namespace hw
