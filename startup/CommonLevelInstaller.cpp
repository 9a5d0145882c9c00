#include "startup/CommonLevelInstaller.h"

#include "engine/di/Container.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IGameProgress.h"
#include "foundation/factory/PrefabPool.h"
#include "foundation/routine/LevelShareCoroutine.h"
#include "run/camera/CameraControl.h"
#include "run/event/BigCarEventModule.h"
#include "run/event/CarEventModule.h"
#include "run/event/DadEventModule.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "run/event/IPlaneBuffSource.h"
#include "run/event/PlaneEventModule.h"
#include "run/level/IGameModeMgr.h"

namespace hw {

void CommonLevelInstaller::InstallBindings(Container& container) {
  // The level's routine host: its routines stop when the level unloads.
  container.Bind<LevelShareCoroutine>().FromNewComponentOnNewGameObject().AsSingle();
  // One of each per generator: a module holds the state of its level's releases.
  container.Bind<GameEventMgr::CarEventModule>().AsTransient();
  container.Bind<GameEventMgr::DadEventModule>().AsTransient();
  container.Bind<GameEventMgr::PlaneEventModule>().AsTransient();
  container.Bind<GameEventMgr::BigCarEventModule>().AsTransient();
}

}  // namespace hw
