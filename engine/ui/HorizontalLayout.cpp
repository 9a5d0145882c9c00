/*
 * Measures and places the children with the same WidthOf and the same skip rule, so the fitted
 * width matches the laid-out row.
 */
#include "engine/ui/HorizontalLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hw {
namespace {

float WidthOf(GameObject& g) {
  if (auto* t = g.GetComponent<Text>()) return t->preferredWidth();
  if (auto* rt = g.GetComponent<RectTransform>()) return rt->sizeDelta.x;
  return 0;
}

}  // namespace

float HorizontalLayout::preferredWidth() const {
  float w = paddingLeft + paddingRight;
  int n = 0;
  for (auto& ch : gameObject().children()) {
    if (!ch->activeSelf() || !ch->GetComponent<RectTransform>()) continue;
    w += WidthOf(*ch);
    ++n;
  }
  if (n > 1) w += spacing * static_cast<float>(n - 1);
  return w;
}

void HorizontalLayout::Rebuild() {
  auto* own = gameObject().GetComponent<RectTransform>();
  if (fitWidth && own) own->SetSizeWithCurrentAnchors(false, preferredWidth());
  float x = paddingLeft;
  for (auto& ch : gameObject().children()) {
    if (!ch->activeSelf()) continue;
    auto* rt = ch->GetComponent<RectTransform>();
    if (!rt) continue;
    float w = WidthOf(*ch);
    rt->anchorMin = {0, controlHeight ? 0.0f : rt->anchorMin.y};
    // Without controlHeight the vertical anchors collapse onto the lower one, and the child's
    // height and y offset stay.
    rt->anchorMax = {0, controlHeight ? 1.0f : rt->anchorMin.y};
    rt->pivot = {0, 0.5f};
    // The stretched height loses both paddings and the centre shifts by half their difference: top
    // 10 and bottom 4 in a height of 100 give 86, centred 3 below the middle.
    if (controlHeight) rt->sizeDelta.y = -(paddingTop + paddingBottom);
    rt->sizeDelta.x = w;
    rt->anchoredPosition = {x, controlHeight ? (paddingBottom - paddingTop) / 2 : rt->anchoredPosition.y};
    x += w + spacing;
  }
}

}  // namespace hw
