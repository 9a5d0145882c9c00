/*
 * Binds three component types, and the fields of theirs that may be set by name, to fixed strings;
 * renaming a C++ member leaves its string, and so the lookup, unchanged.
 */
#include "run/event/EventComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "run/event/GameEventMgr.h"
#include "run/event/Plane.h"
#include "run/trigger/EventSwitchTrigger.h"

namespace hw {

void RegisterEventComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<GameEventMgr>("GameEventMgr").Field("eventSwitch", &GameEventMgr::eventSwitch);
  registry.Register<Plane>("Plane").Field("speed", &Plane::speed).Field("dire", &Plane::dire);
  registry.Register<EventSwitchTrigger>("EventSwitchTrigger").Field("eventSwitch", &EventSwitchTrigger::eventSwitch);
}

}  // namespace hw
