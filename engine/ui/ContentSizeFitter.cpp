/*
 * Resizes an object's own rectangle, axis by axis, to the preferred size reported by a component
 * beside it; where several could answer, the first one tested wins, Text before the layouts.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace hw {

void ContentSizeFitter::Fit() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  // Width goes first because a text's height is computed from the resulting width. With no
  // matching component the size stays as it was; a GridLayout affects only the height.
  if (horizontalFit == FitMode::PreferredSize) {
    if (auto* t = gameObject().GetComponent<Text>())
      rt->SetSizeWithCurrentAnchors(false, t->preferredWidth());
    else if (auto* h = gameObject().GetComponent<HorizontalLayout>())
      rt->SetSizeWithCurrentAnchors(false, h->preferredWidth());
  }
  if (verticalFit == FitMode::PreferredSize) {
    // A wrapping text's height follows the width just set.
    if (auto* t = gameObject().GetComponent<Text>())
      rt->SetSizeWithCurrentAnchors(true, t->PreferredHeightForWidth(rt->rect().width));
    else if (auto* v = gameObject().GetComponent<VerticalLayout>())
      rt->SetSizeWithCurrentAnchors(true, v->preferredHeight());
    else if (auto* g = gameObject().GetComponent<GridLayout>())
      rt->SetSizeWithCurrentAnchors(true, g->preferredHeight());
  }
}

}  // namespace hw
