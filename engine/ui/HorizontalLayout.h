#pragma once
// Lines the active children up left to right with padding and spacing, each stretched to
// the height (when controlHeight) and keeping its own width (a text's preferred width when
// it has one). Laid out every LateUpdate and on Rebuild.
#include "engine/core/Component.h"

namespace hw {

class HorizontalLayout : public Component {
 public:
  float spacing = 0;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  bool controlHeight = true;
  // Sets the own width to the preferred width.
  bool fitWidth = false;

  void Rebuild();
  // Padding plus the children's widths and the spacing between them.
  float preferredWidth() const;

 protected:
  void LateUpdate() override { Rebuild(); }
};

}  // namespace hw
