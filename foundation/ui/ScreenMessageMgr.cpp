#include "foundation/ui/ScreenMessageMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/ui/ITextTips.h"

namespace hw {

void ScreenMessageMgr::ShowNetworkTips() { ShowTip(kNetworkTipKey, kNetworkTipSeconds); }

void ScreenMessageMgr::Update() {
  Input* input = engine().GetService<Input>();
  double now = engine().time().time();
  // The window closes first, so a press after 2 s opens a new one even on a long frame.
  if (IsTiming && now - CountDown > kExitWindow) {
    IsTiming = false;
    CountDown = 0;
  }
  if (input && input->backPressed()) {
    // IsTiming, not CountDown != 0: a first press at game time 0 still opens the window.
    if (IsTiming) {
      engine().RequestQuit();
      return;
    }
    CountDown = now;
    IsTiming = true;
    ShowTip(kExitTipKey, kExitTipSeconds);
  }
}

void ScreenMessageMgr::ShowTip(const char* key, float seconds) {
  if (ITextTips* tips = textTipsUI()) tips->Show(i18nUtil::GetText(key), seconds);
}

ITextTips* ScreenMessageMgr::textTipsUI() {
  if (Component* held = textTipsUI_.Get())
    if (auto* tips = dynamic_cast<ITextTips*>(held)) return tips;
  for (GameObject* tagged : engine().FindGameObjectsWithTag(ITextTips::kTag)) {
    for (Component* c : tagged->GetComponents<Component>()) {
      if (auto* tips = dynamic_cast<ITextTips*>(c)) {
        textTipsUI_ = c->GetHandle<Component>();
        return tips;
      }
    }
  }
  return nullptr;
}

}  // namespace hw
