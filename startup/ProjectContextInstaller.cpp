#include "startup/ProjectContextInstaller.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/InstallerRegistry.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/boot/GameUpgrade.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/channel/EmptyChannelModuleInstaller.h"
#include "foundation/net/NetConnectStatus.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/resource/ResourceUtil.h"
#include "foundation/store/LocalStore.h"
#include "foundation/timer/TimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/user/UserInfo.h"
#include "progression/achievement/AchievementSetting.h"
#include "run/daylevel/DayLevelSetting.h"
#include "tutorial/config/TutorialSetting.h"

namespace hw {

void ProjectContextInstaller::InstallBindings(Container& container) {
  // Timers: from here on every timer facade call works.
  auto timers = std::make_shared<TimerMgr>(engine());
  TimerUtil::Init(timers);
  container.BindInstance(timers);
  if (!clientSetting) clientSetting = std::make_shared<ClientSetting>();
  container.BindInstance(clientSetting);
  container.Bind<ITickable, ITimerMgr>().To<TimerMgr>().FromInstance(timers);

  // The save-version reset, before any service reads the store.
  std::shared_ptr<PreferenceStore> save = store ? store : LocalStore::Store();
  container.BindInstance(std::make_shared<GameUpgrade>(*save));

  // The settings assets, parsed once per process.
  if (!tutorialSetting) tutorialSetting = std::make_shared<TutorialSetting>();
  tutorialSetting->Initialize();
  container.Bind<ITutorialSetting>().To<TutorialSetting>().FromInstance(tutorialSetting);
  if (!dayLevelSetting) dayLevelSetting = std::make_shared<DayLevelSetting>();
  dayLevelSetting->Initialize();
  container.Bind<IDayLevelSetting>().To<DayLevelSetting>().FromInstance(dayLevelSetting);
  if (!achievementSetting) achievementSetting = std::make_shared<AchievementSetting>();
  achievementSetting->Initialize();
  container.Bind<IAchievementSetting>().To<AchievementSetting>().FromInstance(achievementSetting);

  // The resource manager behind its facade.
  if (ResourceMgr* mgr = resMgr.Get()) {
    ResourceUtil::Init(Handle<IResourceMgr>(resMgr));
    container.Bind<IResourceMgr>().To<ResourceMgr>().FromInstance(*mgr);
  } else {
    log::Warn("[ProjectContextInstaller].[InstallBindings]: no resource manager is set; ResourceUtil stays empty");
  }

  // The player's identity; its keys are made at the first level's injection.
  container.Bind<UserInfo>().AsSingle().NonLazy();

  // Sound, on its own object that lives with the project context.
  container.Bind<AudioMgr>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();

  // The network status: lazy, yet made at start-up through the ad server that needs it.
  container.Bind<INetConnectStatus, NetConnectStatus>().AsSingle();

  // The channel module, or the empty one.
  InstallChannelModule(container, gameObject());
}

void ProjectContextInstaller::InstallChannelModule(Container& container, GameObject& sceneObject) {
  std::shared_ptr<Installer> made = InstallerRegistry::Of(engine()).Create(IChannelModule::kName);
  if (auto* module = dynamic_cast<IChannelModule*>(made.get())) {
    module->InstallBindings(container, sceneObject);
    return;
  }
  if (made)
    log::Warn("[ProjectContextInstaller].[InstallChannelModule]: ", IChannelModule::kName,
              " is not a channel module; using the empty one");
  EmptyChannelModuleInstaller().InstallBindings(container, sceneObject);
}

}  // namespace hw
