#include "foundation/channel/ChannelModuleInstaller.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/platform/AnalyticsSdkStandIn.h"
#include "engine/platform/PlatformSdks.h"
#include "foundation/channel/ADServerZelvo.h"
#include "foundation/channel/ChannelZelvoManager.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/channel/DesktopNativeBlend.h"
#include "foundation/channel/EmptyADServer.h"
#include "foundation/channel/TallySetting.h"
#include "foundation/channel/TallyUserBehaviorUpload.h"

// Build settings from the CMake cache; empty unless the build sets them.
#ifndef HW_TALLY_ANDROID_KEY
#define HW_TALLY_ANDROID_KEY ""
#endif
#ifndef HW_TALLY_IOS_KEY
#define HW_TALLY_IOS_KEY ""
#endif
#ifndef HW_CRASH_APP_ID
#define HW_CRASH_APP_ID ""
#endif

namespace hw {

void ChannelModuleInstaller::InstallBindings(Container& container) {
  if (GameObject* object = container.contextObject()) InstallBindings(container, *object);
}

void ChannelModuleInstaller::InstallBindings(Container& container, GameObject& sceneObject) {
  InstallAds(container, sceneObject);
  InstallAnalytics(container);
  StartCrashReporter(container);
}

void ChannelModuleInstaller::InstallAds(Container& container, GameObject& sceneObject) {
  // The ad server the client settings select: the channel's for any ad network, else none.
  auto setting = container.TryResolve<ClientSetting>();
  if (setting && setting->GetEnableADServer() != ADEnum::None)
    container.Bind<IADServer>().To<ADServerZelvo>().AsSingle().NonLazy();
  else
    container.Bind<IADServer>().To<EmptyADServer>().AsSingle().NonLazy();
  // The channel bridge on its own object, named after it (the native side calls it by
  // name), with the desktop's native side; it is also the FAQ proxy.
  Engine& engine = sceneObject.engine();
  container.Bind<IFAQServerProxy, ChannelZelvoManager>()
      .FromMethod([&engine](Container& c) {
        GameObject* obj = c.NewContextObject(DesktopNativeBlend::kManagerObject);
        auto mgr = std::make_shared<ChannelZelvoManager>();
        mgr->nativeBlend =
            std::make_shared<DesktopNativeBlend>(engine, DesktopChannelSetting::Load(Resources(engine.assetsDir())));
        obj->AttachComponent(mgr, "ChannelZelvoManager");
        return mgr;
      })
      .AsSingle()
      .NonLazy();
}

void ChannelModuleInstaller::InstallAnalytics(Container& container) {
  container.BindInstance(std::make_shared<TallySetting>(TallySetting{HW_TALLY_ANDROID_KEY, HW_TALLY_IOS_KEY}));
  Engine* engine = container.engine();
  std::shared_ptr<IAnalyticsSdk> sdk =
      engine ? PlatformSdks::Of(*engine).analytics : std::make_shared<AnalyticsSdkStandIn>(std::filesystem::path{});
  container.Bind<IAnalyticsSdk>().FromInstance(sdk);
  // Lazy: the service starts with the first consumer, at the first load of "SystemScene".
  container.Bind<IUserBehaviorUpload>().To<TallyUserBehaviorUpload>().AsSingle();
}

void ChannelModuleInstaller::StartCrashReporter(Container& container) {
  Engine* engine = container.engine();
  if (!engine) return;
  ICrashReporter& reporter = *PlatformSdks::Of(*engine).crashReporter;
#ifdef HW_DEBUG
  reporter.SetDebugMode(true);
#endif
  reporter.Start(HW_CRASH_APP_ID);
  reporter.SetReportLevel(log::Level::Warn);
}

}  // namespace hw
