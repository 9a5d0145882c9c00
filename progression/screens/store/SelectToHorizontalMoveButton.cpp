/*
 * Slides a tab's node toward a target that OnSelect sets and Update approaches each frame until it
 * is close enough to snap.
 */
#include "progression/screens/store/SelectToHorizontalMoveButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace hw {

void SelectToHorizontalMoveButton::OnSelect(bool value) {
  if (hasSelect == value) return;
  hasFinish = false;
  hasSelect = value;
  targetX = value ? selectXOffset : 0.0f;
}

void SelectToHorizontalMoveButton::Update() {
  if (hasFinish) return;
  RectTransform* node = moveNode.Get();
  if (!node) return;
  // At smooth 10 and a 0.02 s frame, t is 0.2, so a 50-unit gap shrinks to 40; the cap at 1 stops
  // a long frame from overshooting.
  float t = std::min(1.0f, engine().time().deltaTime() * smooth);
  float x = node->anchoredPosition.x + (targetX - node->anchoredPosition.x) * t;
  if (std::fabs(x - targetX) < 0.1f) {
    x = targetX;
    hasFinish = true;
  }
  node->anchoredPosition.x = x;
}

}  // namespace hw
