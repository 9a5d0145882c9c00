#pragma once
// The channel module of builds without the channel: ads count as watched, analytics calls
// do nothing, no crash reporter starts and no FAQ proxy is bound.
#include "foundation/channel/IChannelModule.h"

namespace hw {

class EmptyChannelModuleInstaller : public IChannelModule {
 public:
  void InstallBindings(Container& container, GameObject& sceneObject) override;
};

}  // namespace hw
