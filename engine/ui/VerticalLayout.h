#pragma once
// Stacks the active children top to bottom with padding and spacing, each stretched across
// the width (when controlWidth) and keeping its own height (a text's preferred height when
// it has one). Laid out every LateUpdate and on Rebuild.
#include "engine/core/Component.h"

namespace hw {

class VerticalLayout : public Component {
 public:
  float spacing = 0;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  bool controlWidth = true;
  // Sets the own height to the preferred height.
  bool fitHeight = false;

  void Rebuild();
  // Padding plus the children's heights and the spacing between them.
  float preferredHeight() const;

 protected:
  void LateUpdate() override { Rebuild(); }
};

}  // namespace hw
