#include "foundation/channel/ChannelModuleInstaller.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/AnalyticsSdkStandIn.h"
#include "engine/platform/PlatformSdks.h"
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

void ChannelModuleInstaller::InstallAds(Container& container, GameObject&) {
  // Until the channel's own ad server is built, ads count as watched.
  container.Bind<IADServer>().To<EmptyADServer>().AsSingle().NonLazy();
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
