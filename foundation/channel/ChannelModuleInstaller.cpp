#include "foundation/channel/ChannelModuleInstaller.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "foundation/channel/ADServerZelvo.h"
#include "foundation/channel/ChannelZelvoManager.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/channel/DesktopNativeBlend.h"
#include "foundation/channel/EmptyADServer.h"
#include "foundation/channel/UserBehaviorUpload.h"

namespace hw {

void ChannelModuleInstaller::InstallBindings(Container& container) {
  if (GameObject* object = container.contextObject()) InstallBindings(container, *object);
}

void ChannelModuleInstaller::InstallBindings(Container& container, GameObject& sceneObject) {
  InstallAds(container, sceneObject);
  container.Bind<IUserBehaviorUpload>().To<UserBehaviorUpload>().AsSingle();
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

}  // namespace hw
