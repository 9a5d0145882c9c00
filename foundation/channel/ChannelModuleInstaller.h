#pragma once
// The channel module of the desktop build: the ad server the client settings select (the
// channel's, behind the desktop bridge, or the empty one for None), the channel bridge on
// its own object, and the FAQ proxy.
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
