#pragma once
// Places the active children in cells of one size, left to right then top to bottom, from
// the top left corner. columns 0 fits as many as the width holds. Laid out every LateUpdate.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hw {

class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  int columns = 0;
  // Sets the own height to the rows' height.
  bool fitHeight = false;

  void Rebuild();
  int ColumnCount() const;
  float preferredHeight() const;

 protected:
  void LateUpdate() override { Rebuild(); }
};

}  // namespace hw
