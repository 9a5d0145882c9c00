/*
 * Registers the map chooser's three component types, each under a string name, with pointers to
 * the members that can be set by name.
 */
#include "progression/screens/map/MapChooserTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/screens/map/ChooseLevelScrollView.h"
#include "progression/screens/map/ChooseLevelUIV2.h"
#include "progression/screens/map/LevelPoint.h"

namespace hw {

void RegisterMapChooserTypes() {
  // Taken by reference, so the three registrations below go into the shared registry and not into
  // a copy.
  auto& r = ComponentRegistry::Instance();
  // The strings repeat the members' spelling, "confirnBtn" included; data that names a field must
  // use the same spelling, so changing a string here means changing that data too. The parsed
  // config, hasCommonModule and curSelectLevel are left out because the chooser works them out
  // while running.
  r.Register<ChooseLevelUIV2>("ChooseLevelUIV2")
      .Field("commonLevelBtn", &ChooseLevelUIV2::commonLevelBtn)
      .Field("specialLevelBtn", &ChooseLevelUIV2::specialLevelBtn)
      .Field("confirnBtn", &ChooseLevelUIV2::confirnBtn)
      .Field("commonScrollView", &ChooseLevelUIV2::commonScrollView)
      .Field("specialScrollView", &ChooseLevelUIV2::specialScrollView)
      .Field("configPath", &ChooseLevelUIV2::configPath)
      .Field("passLevel", &ChooseLevelUIV2::passLevel)
      .Field("passLevelArr", &ChooseLevelUIV2::passLevelArr);
  // Only layout values, layers and templates are listed, along with passLevel. The days, the cards
  // and the passed set come through Init instead, and the points are made while running. A number
  // that nothing sets keeps its initial value from the class, such as 140 for leftPendding.
  r.Register<ChooseLevelScrollView>("ChooseLevelScrollView")
      .Field("content", &ChooseLevelScrollView::content)
      .Field("cardBGLayer", &ChooseLevelScrollView::cardBGLayer)
      .Field("cardFrontLayer", &ChooseLevelScrollView::cardFrontLayer)
      .Field("lineLayer", &ChooseLevelScrollView::lineLayer)
      .Field("pointLayer", &ChooseLevelScrollView::pointLayer)
      .Field("otherLayer", &ChooseLevelScrollView::otherLayer)
      .Field("cardNodeTemplates", &ChooseLevelScrollView::cardNodeTemplates)
      .Field("levelPointTemplate", &ChooseLevelScrollView::levelPointTemplate)
      .Field("solidLineTemplate", &ChooseLevelScrollView::solidLineTemplate)
      .Field("dottedLineTemplate", &ChooseLevelScrollView::dottedLineTemplate)
      .Field("arrowTemplate", &ChooseLevelScrollView::arrowTemplate)
      .Field("rightPendding", &ChooseLevelScrollView::rightPendding)
      .Field("leftPendding", &ChooseLevelScrollView::leftPendding)
      .Field("cardIntervalDist", &ChooseLevelScrollView::cardIntervalDist)
      .Field("cardYCoord", &ChooseLevelScrollView::cardYCoord)
      .Field("lineLenFix", &ChooseLevelScrollView::lineLenFix)
      .Field("cardWidth", &ChooseLevelScrollView::cardWidth)
      .Field("passLevel", &ChooseLevelScrollView::passLevel);
  // id and onClickEvent are absent: id is written by Init, and a callback is attached in code.
  r.Register<LevelPoint>("LevelPoint")
      .Field("animator", &LevelPoint::animator)
      .Field("unSelectTrigger", &LevelPoint::unSelectTrigger)
      .Field("selectTrigger", &LevelPoint::selectTrigger)
      .Field("btn", &LevelPoint::btn)
      .Field("selectImage", &LevelPoint::selectImage)
      .Field("unselectImage", &LevelPoint::unselectImage)
      .Field("disableImage", &LevelPoint::disableImage)
      .Field("levelText", &LevelPoint::levelText);
}

}  // namespace hw
