#pragma once
// Fills every level scene's context (built at each additive load of a level, destroyed
// with it). One shared installer, named by each level scene's SceneContext.
#include <string>

#include "engine/di/Installer.h"

namespace hw {

class CommonLevelInstaller : public Installer {
 public:
  static constexpr const char* kName = "CommonLevelInstaller";
  // The debug hit-box marker's template, and the group its instances wait under.
  static constexpr const char* kHitboxGroup = "HitboxDebug";
  std::string hitboxDebugPrefab = "debug/HitboxDebug";

  void InstallBindings(Container& container) override;
};

}  // namespace hw
