#pragma once
// The channel module of the channel build, registered as "ChannelModuleInstaller": the
// channel's ad server and manager, the analytics keys and uploader, and the crash reporter.
#include "engine/di/Installer.h"
#include "foundation/channel/IChannelModule.h"

namespace hw {

class ChannelModuleInstaller : public Installer, public IChannelModule {
 public:
  void InstallBindings(Container& container) override;
  void InstallBindings(Container& container, GameObject& sceneObject) override;

 private:
  static void InstallAds(Container& container, GameObject& sceneObject);
  static void InstallAnalytics(Container& container);
  static void StartCrashReporter(Container& container);
};

}  // namespace hw
