#pragma once
// Hides the on-screen controls while the father's object is inside the area.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class UIControl;

class HidUITrigger : public Component {
 public:
  void InitDP(Container& container) override;
  void SetUIControl(Handle<UIControl> uiCtl) { uiCtl_ = std::move(uiCtl); }
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  Handle<UIControl> uiCtl_;
};

}  // namespace hw
