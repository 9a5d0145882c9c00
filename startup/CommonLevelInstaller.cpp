#include "startup/CommonLevelInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/PoolBinder.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IGameProgress.h"
#include "foundation/debug/HitboxDebug.h"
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
#include "startup/UserBehaviourDispose.h"

namespace hw {

void CommonLevelInstaller::InstallBindings(Container& container) {
  // The analytics listener, made as the level's context finishes installing.
  container.Bind<UserBehaviourDispose>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
  container.BindMemoryPool<HitboxDebug, HitboxDebug::Pool>()
      .FromComponentInNewPrefab(hitboxDebugPrefab)
      .UnderTransformGroup(kHitboxGroup);
  // The level's routine host: its routines stop when the level unloads.
  container.Bind<LevelShareCoroutine>().FromNewComponentOnNewGameObject().AsSingle();
  // One of each per generator: a module holds the state of its level's releases.
  container.Bind<GameEventMgr::CarEventModule>().AsTransient();
  container.Bind<GameEventMgr::DadEventModule>().AsTransient();
  container.Bind<GameEventMgr::PlaneEventModule>().AsTransient();
  container.Bind<GameEventMgr::BigCarEventModule>().AsTransient();
}

}  // namespace hw
