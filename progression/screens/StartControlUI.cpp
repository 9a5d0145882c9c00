/*
 * Hides its object at Start and lets the level's start and end events toggle it. Without a level
 * the object stays hidden. The callbacks reach it through a handle, which gives null once it is
 * gone.
 */
#include "progression/screens/StartControlUI.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/level/LevelControl.h"

namespace hw {

void StartControlUI::InitDP(Container& container) { levelCtl_ = HandleOf(container.TryResolve<LevelControl>()); }

void StartControlUI::Start() {
  gameObject().SetActive(false);
  LevelControl* level = levelCtl_.Get();
  if (!level) return;
  Handle<GameObject> self = gameObject().GetHandle();
  start_ = level->onStartLevelEvent.Subscribe([self] {
    if (GameObject* g = self.Get()) g->SetActive(true);
  });
  end_ = level->onEndLevelEvent.Subscribe([self](bool) {
    if (GameObject* g = self.Get()) g->SetActive(false);
  });
}

}  // namespace hw
