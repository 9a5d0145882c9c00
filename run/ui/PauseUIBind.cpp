/*
 * Copies its three editor handles into UIControl during injection, overwriting what was there;
 * without a UIControl nothing is copied.
 */
#include "run/ui/PauseUIBind.h"

#include "engine/di/Container.h"
#include "run/ui/UIControl.h"

namespace hw {

void PauseUIBind::InitDP(Container& container) {
  if (auto ui = container.TryResolve<UIControl>()) BindTo(*ui);
}

void PauseUIBind::BindTo(UIControl& ui) const {
  ui.helpUICloseBtn = helpUICloseBtn;
  ui.helpUINode = helpUINode;
  ui.pausUINode = pausUINode;
}

}  // namespace hw
