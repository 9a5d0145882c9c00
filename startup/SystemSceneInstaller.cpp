/*
 * Loads the run's data assets and binds them, together with the services built around them, into
 * the system scene's container. The difficulty sets are prepared first, the config objects are
 * loaded and bound as ready instances, and the services are declared as singles for the container
 * to make. The world is not created here but looked up in the scene's hierarchy. File names come
 * from the installer's fields, and reading goes through the engine's shared Resources.
 */
#include "startup/SystemSceneInstaller.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/notice/NotifyMgr.h"
#include "progression/achievement/AchievementMgr.h"
#include "progression/directory/DirectoryConfig.h"
#include "progression/directory/DirectoryMgr.h"
#include "progression/equip/EquipStore.h"
#include "progression/npc/NpcBuffConfig.h"
#include "progression/progress/GameProgressListenExecuter.h"
#include "progression/progress/GameProgressMgr.h"
#include "progression/progress/GameProgressSetting.h"
#include "progression/repository/ItemConfig.h"
#include "progression/repository/Repository.h"
#include "progression/upgrade/UpgradeStore.h"
#include "run/coin/CoinManager.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/difficulty/GameDiffcultySettingSet.h"
#include "run/level/GameModeMgr.h"
#include "run/world/GameWorld.h"
#include "tutorial/config/ITutorialSetting.h"
#include "tutorial/record/TutorialMgr.h"

namespace hw {

// These defaults are in place before scene data is applied, and a document can replace each one
// through the fields registered in StartupComponents.
SystemSceneInstaller::SystemSceneInstaller()
    : itemConfig(ItemConfig::kDefaultFile),
      gameProgressSetting(GameProgressSetting::kDefaultFile),
      equipStoreConfig(EquipStoreConfig::kDefaultFile),
      upgradeStoreConfig(UpgradeStoreConfig::kDefaultFile),
      directoryConfig(DirectoryConfig::kDefaultFile) {}

// Normally finds the instance stored while the project context was built. Otherwise it makes one
// and hands it to the engine, which keeps the returned reference valid and lets the next call find
// it.
Resources& SystemSceneInstaller::resources() {
  if (auto* shared = engine().GetService<Resources>()) return *shared;
  auto made = std::make_shared<Resources>(engine().assetsDir());
  engine().SetService(made);
  return *made;
}

void SystemSceneInstaller::InstallBindings(Container& container) {
  // The difficulty sets read the car-rate table here, at every load.
  GameDiffcultySettingSet* sets = diffcultySettingSet.Get();
  // The sets are optional. They are loaded and initialised before being bound below, so whoever
  // resolves them gets filled tables.
  if (sets) {
    sets->LoadAssets(resources());
    sets->Init();
  } else {
    log::Warn("[SystemSceneInstaller].[InstallBindings]: no difficulty sets in the scene; every day runs on defaults");
  }

  container.Bind<IItemConfig>().To<ItemConfig>().FromInstance(ItemConfig::Load(resources(), itemConfig));

  container.BindInstance(EquipStoreConfig::Load(resources(), equipStoreConfig));
  container.BindInstance(UpgradeStoreConfig::Load(resources(), upgradeStoreConfig));
  // Single and non-lazy: one instance for each build of this context, made without waiting for
  // someone to ask for it.
  container.Bind<IEquipStore>().To<EquipStore>().AsSingle().NonLazy();
  container.Bind<INotifyMgr>().To<NotifyMgr>().AsSingle().NonLazy();
  container.Bind<IUpgradeStore>().To<UpgradeStore>().AsSingle().NonLazy();
  container.Bind<IAchievementMgr>().To<AchievementMgr>().AsSingle().NonLazy();
  container.Bind<IDirectoryConfig>().To<DirectoryConfig>().FromInstance(
      DirectoryConfig::Load(resources(), directoryConfig));
  container.Bind<IDirectoryMgr>().To<DirectoryMgr>().AsSingle().NonLazy();
  container.BindInstance(NpcBuffConfig::Load(resources()));
  container.Bind<IRepository>().To<Repository>().AsSingle().NonLazy();
  container.Bind<ITutorialMgr>().To<TutorialMgr>().AsSingle().NonLazy();
  container.Bind<IGameModeMgr>().To<GameModeMgr>().AsSingle().NonLazy();

  // Skipped when the scene has no sets, so IDifficultyProvider then gets no binding from this
  // installer and its users must cope without one.
  if (sets) container.Bind<IDifficultyProvider, GameDiffcultySettingSet>().FromInstance(*sets);
  container.BindInstance(GameProgressSetting::Load(resources(), gameProgressSetting));

  // The progress also feeds the day levels' random pool.
  // The progress also feeds the road generator's unlocked kinds.
  container.Bind<IGameProgress, ISceneUnlockSource, GameProgressMgr>().AsSingle().NonLazy();
  container.Bind<IInitializable, GameProgressListenExecuter>().AsSingle().NonLazy();

  // The world's own contract, for the scene components that take it; a SceneBinding that
  // declares it comes first.
  container.Bind<IGameWorld>().To<GameWorld>().FromComponentInHierarchy().AsSingle();
}

}  // namespace hw
