/*
 * Registers HideNPCTrigger with its three character handles and three buff lists; the strings are
 * the names the registry knows them by, so renaming one changes that binding.
 */
#include "progression/npc/NpcTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/npc/HideNPCTrigger.h"

namespace hw {

void RegisterNpcTypes() {
  auto& r = ComponentRegistry::Instance();
  r.Register<HideNPCTrigger>("HideNPCTrigger")
      .Field("DJ", &HideNPCTrigger::DJ)
      .Field("Lion", &HideNPCTrigger::Lion)
      .Field("ET", &HideNPCTrigger::ET)
      .Field("DJBuffs", &HideNPCTrigger::DJBuffs)
      .Field("LionBuffs", &HideNPCTrigger::LionBuffs)
      .Field("ETBuffs", &HideNPCTrigger::ETBuffs);
}

}  // namespace hw
