/*
 * Measures and places a column of children. preferredHeight and Rebuild both skip inactive
 * children and those without a RectTransform and both measure with HeightOf, so the fitted height
 * matches the stacked rows.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hw {
namespace {

float HeightOf(GameObject& g) {
  if (auto* t = g.GetComponent<Text>()) return t->preferredHeight();
  if (auto* rt = g.GetComponent<RectTransform>()) return rt->sizeDelta.y;
  return 0;
}

}  // namespace

float VerticalLayout::preferredHeight() const {
  float h = paddingTop + paddingBottom;
  int n = 0;
  for (auto& ch : gameObject().children()) {
    if (!ch->activeSelf() || !ch->GetComponent<RectTransform>()) continue;
    h += HeightOf(*ch);
    ++n;
  }
  if (n > 1) h += spacing * static_cast<float>(n - 1);
  return h;
}

void VerticalLayout::Rebuild() {
  auto* own = gameObject().GetComponent<RectTransform>();
  if (fitHeight && own) own->SetSizeWithCurrentAnchors(true, preferredHeight());
  // Positions run downward from the top edge, so y is negative. With paddingTop 10, spacing 5 and
  // heights 20 and 30, the children land at -10 and -35.
  float y = -paddingTop;
  for (auto& ch : gameObject().children()) {
    if (!ch->activeSelf()) continue;
    auto* rt = ch->GetComponent<RectTransform>();
    if (!rt) continue;
    float h = HeightOf(*ch);
    rt->anchorMin = {controlWidth ? 0.0f : rt->anchorMin.x, 1};
    rt->anchorMax = {controlWidth ? 1.0f : rt->anchorMin.x, 1};
    rt->pivot = {0.5f, 1};
    // With anchors at 0 and 1, sizeDelta.x is relative to the parent's width. Paddings 20 and 10
    // give -30 here and a shift of +5 below.
    if (controlWidth) rt->sizeDelta.x = -(paddingLeft + paddingRight);
    rt->sizeDelta.y = h;
    rt->anchoredPosition = {controlWidth ? (paddingLeft - paddingRight) / 2 : rt->anchoredPosition.x, y};
    y -= h + spacing;
  }
}

}  // namespace hw
