#include "run/hud/HudTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "run/hud/PlayerControlUI.h"

namespace hw {

void RegisterHudTypes() {
  ComponentRegistry::Instance()
      .Register<PlayerControlUI>("PlayerControlUI")
      .Field("leftLP", &PlayerControlUI::leftLP)
      .Field("rightLP", &PlayerControlUI::rightLP)
      .Field("actionLP", &PlayerControlUI::actionLP)
      .Field("boomBtn", &PlayerControlUI::boomBtn)
      .Field("pauseBtn", &PlayerControlUI::pauseBtn)
      .Field("leftBtnNote", &PlayerControlUI::leftBtnNote)
      .Field("rightBtnNote", &PlayerControlUI::rightBtnNote)
      .Field("actionBtnNote", &PlayerControlUI::actionBtnNote)
      .Field("boomBtnNote", &PlayerControlUI::boomBtnNote)
      .Field("pauseBtnNote", &PlayerControlUI::pauseBtnNote)
      .Field("leftBtnNote2", &PlayerControlUI::leftBtnNote2)
      .Field("rightBtnNode2", &PlayerControlUI::rightBtnNode2)
      .Field("actionBtnNote2", &PlayerControlUI::actionBtnNote2);
}

}  // namespace hw
