/*
 * Sets each placed child's anchors, pivot, size and position from its index among the active
 * children that have a RectTransform, so skipped children leave no hole.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hw {
namespace {

int ActiveChildren(const GameObject& g) {
  int n = 0;
  for (auto& ch : g.children()) n += ch->activeSelf() && ch->GetComponent<RectTransform>() ? 1 : 0;
  return n;
}

}  // namespace

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  auto* rt = gameObject().GetComponent<RectTransform>();
  float room = (rt ? rt->rect().width : 0) - paddingLeft - paddingRight;
  float step = cellSize.x + spacing.x;
  // The last column needs no gap after it, so one spacing is added to the room: width 320 with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3.
  return std::max(1, step > 0 ? static_cast<int>(std::floor((room + spacing.x) / step)) : 1);
}

float GridLayout::preferredHeight() const {
  int n = ActiveChildren(gameObject());
  // Rounds up: 7 children in 3 columns need 3 rows.
  int rows = (n + ColumnCount() - 1) / ColumnCount();
  float h = paddingTop + paddingBottom + cellSize.y * static_cast<float>(rows);
  if (rows > 1) h += spacing.y * static_cast<float>(rows - 1);
  return h;
}

void GridLayout::Rebuild() {
  auto* own = gameObject().GetComponent<RectTransform>();
  if (fitHeight && own) own->SetSizeWithCurrentAnchors(true, preferredHeight());
  int cols = ColumnCount(), i = 0;
  for (auto& ch : gameObject().children()) {
    if (!ch->activeSelf()) continue;
    auto* rt = ch->GetComponent<RectTransform>();
    if (!rt) continue;
    int col = i % cols, row = i / cols;
    // With both anchors on one point, sizeDelta is the full size. That point is the top left
    // corner and y runs upward, so rows go negative.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = cellSize;
    rt->anchoredPosition = {paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x),
                            -paddingTop - static_cast<float>(row) * (cellSize.y + spacing.y)};
    ++i;
  }
}

}  // namespace hw
