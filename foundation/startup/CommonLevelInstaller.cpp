#include "foundation/startup/CommonLevelInstaller.h"

#include "engine/di/Container.h"
#include "foundation/startup/routine/LevelShareCoroutine.h"

namespace hw {

void CommonLevelInstaller::InstallBindings(Container& container) {
  // The level's routine host: its routines stop when the level unloads.
  container.Bind<LevelShareCoroutine>().FromNewComponentOnNewGameObject().AsSingle();
}

}  // namespace hw
