/*
 * Looks up a scene's car rates by difficulty number and hands out the tuning record inside a set.
 */
#include "run/difficulty/GameDiffcultySetting.h"

namespace hw {

bool GameDiffcultySetting::GetSceneDiffculty(SceneType scene, int diffculty, SceneDiffcultyInfo& info) const {
  // Reset first, so a miss leaves the defaults in info.
  info = SceneDiffcultyInfo();
  if (!sceneDiffcultyDict) return false;
  auto it = sceneDiffcultyDict->find(scene);
  if (it == sceneDiffcultyDict->end()) return false;
  for (const SceneDiffcultyInfo& entry : it->second) {
    if (entry.diffculty == diffculty) {
      info = entry;
      return true;
    }
  }
  return false;
}

std::shared_ptr<GameEventConfig> GameDiffcultySetting::ConfigOf(const std::shared_ptr<GameDiffcultySetting>& setting) {
  if (!setting) return nullptr;
  // The aliasing constructor: it points at eventConfig but shares ownership of the whole set.
  return std::shared_ptr<GameEventConfig>(setting, &setting->eventConfig);
}

}  // namespace hw
