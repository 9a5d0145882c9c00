/*
 * Hides the play UI when the father's object enters and shows it again when it leaves. Other
 * colliders are ignored, and an empty UI handle makes both calls do nothing.
 */
#include "run/trigger/HidUITrigger.h"

#include "engine/di/Container.h"
#include "run/trigger/TriggerUtil.h"
#include "run/ui/UIControl.h"

namespace hw {

void HidUITrigger::InitDP(Container& container) {
  if (auto uiCtl = container.TryResolve<UIControl>()) uiCtl_ = uiCtl;
}

void HidUITrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!TriggerUtil::IsFatherObject(other)) return;
  if (UIControl* ui = uiCtl_.Get()) ui->HidePlayUI();
}

void HidUITrigger::OnTriggerExit2D(Collider2D& other) {
  if (!TriggerUtil::IsFatherObject(other)) return;
  if (UIControl* ui = uiCtl_.Get()) ui->EnablePlayUI();
}

}  // namespace hw
