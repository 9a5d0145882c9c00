/*
 * Puts the marker, the inventory filler and the screen-message component into the one shared
 * registry, each under a string equal to its class name.
 */
#include "foundation/debug/DebugTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/debug/HitboxDebug.h"
#include "foundation/debug/TestAssist.h"
#include "foundation/ui/ScreenMessageMgr.h"

namespace hw {

void RegisterFoundationDebugTypes() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<HitboxDebug>("HitboxDebug");
  registry.Register<TestAssist>("TestAssist");
  registry.Register<ScreenMessageMgr>("ScreenMessageMgr");
}

}  // namespace hw
