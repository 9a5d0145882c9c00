/*
 * Binds the ad server and analytics uploader of builds without the channel, one shared instance
 * each, with only the ad server created eagerly.
 */
#include "foundation/channel/EmptyChannelModuleInstaller.h"

#include "engine/di/Container.h"
#include "foundation/channel/EmptyADServer.h"
#include "foundation/channel/UserBehaviorUpload.h"

namespace hw {

void EmptyChannelModuleInstaller::InstallBindings(Container& container, GameObject&) {
  container.Bind<IADServer>().To<EmptyADServer>().AsSingle().NonLazy();
  container.Bind<IUserBehaviorUpload>().To<UserBehaviorUpload>().AsSingle();
}

}  // namespace hw
