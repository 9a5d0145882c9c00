/*
 * Tells the component registry which start-up components a scene document can name and which of
 * their members it can set. Each Register call pairs a C++ type with a name, and each chained
 * Field call pairs a document key with a member pointer. GameComposition calls the function while
 * building the project context, ahead of the first scene load.
 */
#include "startup/StartupComponents.h"

#include "actors/input/PlayerInput.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/boot/GlobalNode.h"
#include "foundation/boot/LaunchSplash.h"
#include "foundation/routine/GlobalShareCoroutine.h"
#include "foundation/routine/LevelShareCoroutine.h"
#include "foundation/routine/SystemShareCoroutine.h"
#include "progression/screens/EndScreenStandIn.h"
#include "progression/screens/StartScreenStandIn.h"
#include "progression/upgrade/ItemLevelManager.h"
#include "run/camera/CameraEntity.h"
#include "run/difficulty/GameDiffcultySettingSet.h"
#include "run/hud/PlayerControlUI.h"
#include "run/room/RoomMgr.h"
#include "startup/ChildTriggerLink.h"
#include "startup/EndRoomAnchor.h"
#include "startup/FatherTriggerLink.h"
#include "startup/LevelSceneLink.h"
#include "startup/SystemSceneInstaller.h"

namespace hw {

// The strings are the contract with the scene documents. Renaming a C++ member is harmless while
// its string stays the same, but changing a string cuts off the documents that use it.
void RegisterStartupComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<LaunchSplash>("LaunchSplash")
      .Field("iconNode", &LaunchSplash::iconNode)
      .Field("healthGameNote", &LaunchSplash::healthGameNote)
      .Field("bgImage", &LaunchSplash::bgImage)
      .Field("showTime", &LaunchSplash::showTime)
      .Field("healthGameShowTime", &LaunchSplash::healthGameShowTime);
  r.Register<GlobalNode>("GlobalNode");
  r.Register<LevelShareCoroutine>("LevelShareCoroutine");
  r.Register<SystemShareCoroutine>("SystemShareCoroutine");
  r.Register<GlobalShareCoroutine>("GlobalShareCoroutine");
  // The installer's constructor gives the five file names their defaults, so a document needs
  // these keys only to choose another file. The difficulty sets have no such default.
  r.Register<SystemSceneInstaller>("SystemSceneInstaller")
      .Field("diffcultySettingSet", &SystemSceneInstaller::diffcultySettingSet)
      .Field("itemConfig", &SystemSceneInstaller::itemConfig)
      .Field("gameProgressSetting", &SystemSceneInstaller::gameProgressSetting)
      .Field("equipStoreConfig", &SystemSceneInstaller::equipStoreConfig)
      .Field("upgradeStoreConfig", &SystemSceneInstaller::upgradeStoreConfig)
      .Field("directoryConfig", &SystemSceneInstaller::directoryConfig);
  // These handles are read by the link's injection and Start. Its camera control handle is
  // resolved from the container instead, so it is not a document field.
  r.Register<LevelSceneLink>("LevelSceneLink")
      .Field("brain", &LevelSceneLink::brain)
      .Field("defaultCam", &LevelSceneLink::defaultCam)
      .Field("playerInput", &LevelSceneLink::playerInput)
      .Field("controlUI", &LevelSceneLink::controlUI);
  r.Register<EndRoomAnchor>("EndRoomAnchor")
      .Field("roomMgr", &EndRoomAnchor::roomMgr)
      .Field("offsetX", &EndRoomAnchor::offsetX);
  // No fields are needed, since the link finds its sibling components at each call.
  r.Register<FatherTriggerLink>("FatherTriggerLink");
  r.Register<ChildTriggerLink>("ChildTriggerLink");
  // No registration of its own in actors/input; its fields are all run-time state.
  r.Register<PlayerInput>("PlayerInput");
  r.Register<StartScreenStandIn>("StartScreenStandIn").Field("hint", &StartScreenStandIn::hint);
  r.Register<EndScreenStandIn>("EndScreenStandIn").Field("restartDelay", &EndScreenStandIn::restartDelay);
  r.Register<ItemLevelManager>("ItemLevelManager");
}

}  // namespace hw
