#pragma once
// Fills the system-scene context, rebuilt at every load of "SystemScene" (after each run):
// the run's data assets and the services that read the save, each made anew so it reads
// its keys again. Scene components (the world, the day-level manager) are bound by the
// scene's SceneBinding objects.
#include <string>

#include "engine/core/Handle.h"
#include "engine/di/MonoInstaller.h"

namespace hw {

class GameDiffcultySettingSet;
class Resources;

class SystemSceneInstaller : public MonoInstaller {
 public:
  // The difficulty sets' holder in this scene.
  Handle<GameDiffcultySettingSet> diffcultySettingSet;
  // Data assets, by file under the assets folder.
  std::string itemConfig;
  std::string gameProgressSetting;
  std::string equipStoreConfig;
  std::string upgradeStoreConfig;
  std::string directoryConfig;

  SystemSceneInstaller();
  void InstallBindings(Container& container) override;

 private:
  Resources& resources();
};

}  // namespace hw
