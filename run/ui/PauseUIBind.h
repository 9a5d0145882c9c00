#pragma once
// Hands the pause panel's nodes to the level's screen controller when injected, before the
// controller's creation hook binds the help overlay's close area.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class Image;
class UIControl;

class PauseUIBind : public Component {
 public:
  Handle<GameObject> pausUINode;
  Handle<GameObject> helpUINode;
  Handle<Image> helpUICloseBtn;

  void InitDP(Container& container) override;
  void BindTo(UIControl& ui) const;
};

}  // namespace hw
