/*
 * Resolves its services and makes the close button hide the screen; the listener holds a handle,
 * so a click after the screen is gone does nothing.
 */
#include "progression/screens/NotifyUI.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "foundation/contracts/INotifyMgr.h"
#include "run/ui/UIControl.h"

namespace hw {

void NotifyUI::InitDP(Container& container) {
  notifyMgr_ = container.TryResolve<INotifyMgr>();
  uiCtl_ = HandleOf(container.TryResolve<UIControl>());
}

void NotifyUI::OnCreated() {
  if (Button* b = btnClose.Get())
    b->onClick.AddListener([h = GetHandle<NotifyUI>()] {
      if (NotifyUI* ui = h.Get()) ui->Hide(false);
    });
}

}  // namespace hw
