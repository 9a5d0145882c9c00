#include "run/trigger/CompleteLevelTrigger.h"

#include "engine/di/Container.h"
#include "run/level/LevelControl.h"
#include "run/trigger/TriggerUtil.h"

namespace hw {

void CompleteLevelTrigger::InitDP(Container& container) {
  if (auto levelCtl = container.TryResolve<LevelControl>()) levelCtl_ = levelCtl;
}

void CompleteLevelTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!TriggerUtil::IsFatherObject(other)) return;
  // The level controller ignores every call of a level but the first.
  LevelControl* levelCtl = levelCtl_.Get();
  if (levelCtl && !levelCtl->IsLevelOver()) levelCtl->EndLevel(true);
}

}  // namespace hw
