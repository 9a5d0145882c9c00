#pragma once
// A store tab: selecting it eases its sliding part out to selectXOffset, deselecting eases it
// back to 0, a little each frame on the scaled clock.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class Button;
class RectTransform;

class SelectToHorizontalMoveButton : public Component {
 public:
  // Editor values.
  Handle<Button> button;
  Handle<RectTransform> moveNode;
  float selectXOffset = 0;
  float smooth = 10;

  bool hasSelect = false;
  bool hasFinish = false;
  float targetX = 0;

  void OnSelect(bool value);

 protected:
  void Update() override;
};

}  // namespace hw
