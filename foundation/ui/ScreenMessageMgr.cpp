#include "foundation/ui/ScreenMessageMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/ui/ITextTips.h"

namespace hw {

void ScreenMessageMgr::ShowNetworkTips() {
  for (GameObject* g : engine().FindGameObjectsWithTag(ITextTips::kTag))
    if (auto* tips = g->GetComponent<ITextTips>()) {
      tips->Show(i18nUtil::GetText(kNetworkTipKey), kNetworkTipSeconds);
      return;
    }
}

}  // namespace hw
