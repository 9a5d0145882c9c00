/*
 * Enters the startup component types in the engine's component registry under string names, tying
 * field names to member pointers.
 */
#include "foundation/startup/StartupComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/startup/SystemSceneInstaller.h"
#include "foundation/startup/boot/GlobalNode.h"
#include "foundation/startup/boot/LaunchSplash.h"
#include "foundation/startup/routine/GlobalShareCoroutine.h"
#include "foundation/startup/routine/LevelShareCoroutine.h"
#include "foundation/startup/routine/SystemShareCoroutine.h"
#include "run/difficulty/GameDiffcultySettingSet.h"

namespace hw {

void RegisterStartupComponents() {
  // Taken by reference, so the registrations land in the shared registry and not in a copy.
  auto& r = ComponentRegistry::Instance();
  // Each Field pairs a name with a member pointer. Renaming a member breaks the build here, but a
  // changed string still compiles, so keep the strings in step with whatever looks them up.
  r.Register<LaunchSplash>("LaunchSplash")
      .Field("iconNode", &LaunchSplash::iconNode)
      .Field("healthGameNote", &LaunchSplash::healthGameNote)
      .Field("bgImage", &LaunchSplash::bgImage)
      .Field("showTime", &LaunchSplash::showTime)
      .Field("healthGameShowTime", &LaunchSplash::healthGameShowTime);
  // This type and the three routine hosts below are registered by name alone, with no fields.
  r.Register<GlobalNode>("GlobalNode");
  r.Register<LevelShareCoroutine>("LevelShareCoroutine");
  r.Register<SystemShareCoroutine>("SystemShareCoroutine");
  r.Register<GlobalShareCoroutine>("GlobalShareCoroutine");
  r.Register<SystemSceneInstaller>("SystemSceneInstaller")
      .Field("diffcultySettingSet", &SystemSceneInstaller::diffcultySettingSet)
      .Field("itemConfig", &SystemSceneInstaller::itemConfig)
      .Field("gameProgressSetting", &SystemSceneInstaller::gameProgressSetting);
}

}  // namespace hw
