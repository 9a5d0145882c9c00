/*
 * Tells the component registry which child components exist and which of their members a document
 * can fill. Each entry joins a type name and field names, as they stand in documents, to C++
 * members. The strings are the contract with the saved data: a member can be renamed freely, but a
 * changed string no longer matches the documents that use it.
 */
#include "actors/child/ChildComponents.h"

#include "actors/child/BuffShowDispose.h"
#include "actors/child/Child.h"
#include "actors/child/ChildEffectState.h"
#include "actors/child/ChildEquipStatus.h"
#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/child/EquipMix.h"
#include "actors/child/EquipVisualsComponent.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/camera/CameraShake.h"

namespace hw {

// The registry is a single shared instance, so this adds to what other parts register; it has to
// run before documents that use these types are loaded.
void RegisterChildComponents() {
  auto& r = ComponentRegistry::Instance();
  // These two types list their fields in their own Register functions, so a new field of theirs is
  // added there.
  BuffShowDispose::Register();
  EquipMix::Register();
  // The template argument fixes the C++ type, while the string is the name by which documents ask
  // for it.
  r.Register<EquipVisualsComponent>("EquipVisualsComponent")
      .Field("skeletonRenderer", &EquipVisualsComponent::skeletonRenderer)
      .Field("templateSkinName", &EquipVisualsComponent::templateSkinName);
  // Only values meant for the editor are listed; collaborators such as the level or the father
  // come through InitDP.
  r.Register<ChildGameControl>("ChildGameControl")
      .Field("beatbackSpeed", &ChildGameControl::beatbackSpeed)
      .Field("boomCD", &ChildGameControl::boomCD)
      .Field("watchTVCD", &ChildGameControl::watchTVCD)
      .Field("stateControl", &ChildGameControl::stateControl)
      .Field("cameraShake", &ChildGameControl::cameraShake)
      .Field("speed", &ChildGameControl::speed)
      .Field("moveRule", &ChildGameControl::moveRule)
      .Field("smallBoomRange", &ChildGameControl::smallBoomRange)
      .Field("kickRange", &ChildGameControl::kickRange)
      .Field("longWeaponKickRangeAddition", &ChildGameControl::longWeaponKickRangeAddition)
      .Field("sheepEffectPrefab", &ChildGameControl::sheepEffectPrefab)
      .Field("basketballEffectPrefab", &ChildGameControl::basketballEffectPrefab)
      .Field("cartBuckle", &ChildGameControl::cartBuckle)
      .Field("cartConfrontEffect", &ChildGameControl::cartConfrontEffect)
      .Field("cartGetOffMoveDistance", &ChildGameControl::cartGetOffMoveDistance)
      .Field("kickCD", &ChildGameControl::kickCD)
      .Field("kickBigCarCD", &ChildGameControl::kickBigCarCD);
  r.Register<ChildStateControl>("ChildStateControl").Field("animator", &ChildStateControl::animator);
  r.Register<ChildEffectState>("ChildEffectState").Field("animator", &ChildEffectState::animator);
  r.Register<Child>("Child").Field("childGameControl", &Child::childGameControl);
  // Here the document names differ from the members: "_buffMgr" fills buffManager and "_boomMgr"
  // fills boomManager.
  r.Register<ChildStatus>("ChildStatus")
      .Field("_buffMgr", &ChildStatus::buffManager)
      .Field("_boomMgr", &ChildStatus::boomManager)
      .Field("initBuffArr", &ChildStatus::initBuffArr);
  // Left empty in the document, this handle is filled from the container in InitDP.
  r.Register<ChildEquipStatus>("ChildEquipStatus").Field("buffMgr", &ChildEquipStatus::buffMgr);
}

}  // namespace hw
