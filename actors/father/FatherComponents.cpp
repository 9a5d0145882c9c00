/*
 * Tells the component registry which type stands behind each name and which member each document
 * field fills. Nothing here creates a component.
 */
#include "actors/father/FatherComponents.h"

#include "actors/entity/ShowShadowTail.h"
#include "actors/father/Father.h"
#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStateControl.h"
#include "actors/father/FatherStatus.h"
#include "actors/father/FatherTipControl.h"
#include "actors/father/FatherTipControlGuideUtil.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

void RegisterFatherComponents() {
  auto& registry = ComponentRegistry::Instance();
  // Registered without fields, so this table offers no document value for it.
  registry.Register<FatherStatus>("FatherStatus");
  registry.Register<FatherStateControl>("FatherStateControl").Field("animator", &FatherStateControl::animator);
  // The field names are lookup keys, so timeDeley and tipInitSacle must stay spelled as the
  // documents have them. Renaming a member is free as long as its string is kept.
  registry.Register<FatherTipControl>("FatherTipControl")
      .Field("playnode", &FatherTipControl::playnode)
      .Field("tipDirec", &FatherTipControl::tipDirec)
      .Field("tip", &FatherTipControl::tip)
      .Field("timeDeley", &FatherTipControl::timeDeley)
      .Field("flashInterval", &FatherTipControl::flashInterval)
      .Field("tipInitSacle", &FatherTipControl::tipInitSacle);
  registry.Register<FatherTipControlGuideUtil>("FatherTipControlGuideUtil")
      .Field("tip", &FatherTipControlGuideUtil::tip);
  // Three keys differ from their members: frontHelpPos, backHelpPos and catchPos fill the handles
  // ending in Object, because the plain names belong to the accessors that return a Transform.
  registry.Register<FatherGameControl>("FatherGameControl")
      .Field("stateControl", &FatherGameControl::stateControl)
      .Field("frontHelpPos", &FatherGameControl::frontHelpPosObject)
      .Field("backHelpPos", &FatherGameControl::backHelpPosObject)
      .Field("catchPos", &FatherGameControl::catchPosObject)
      .Field("pukePos", &FatherGameControl::pukePos)
      .Field("supportSuccessEffect", &FatherGameControl::supportSuccessEffect)
      .Field("pukePrefab", &FatherGameControl::pukePrefab)
      .Field("rightTip", &FatherGameControl::rightTip)
      .Field("leftTip", &FatherGameControl::leftTip)
      .Field("tail", &FatherGameControl::tail)
      .Field("forceRecordMove", &FatherGameControl::forceRecordMove);
  registry.Register<Father>("Father").Field("father", &Father::father).Field("stateControl", &Father::stateControl);
}

}  // namespace hw
