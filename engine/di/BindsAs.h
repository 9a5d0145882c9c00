#pragma once
// class World : public Component, public BindsAs<World, IWorld> { ... };
// A SceneBinding on World's object then binds it as World and as IWorld.
#include "engine/di/Container.h"
#include "engine/di/ISceneBindable.h"

namespace hw {

template <class Self, class... Interfaces>
class BindsAs : public ISceneBindable {
 public:
  void BindContracts(Container& container) override {
    if constexpr (sizeof...(Interfaces) > 0)
      container.Bind<Interfaces...>().template To<Self>().FromInstance(static_cast<Self&>(*this));
  }
};

}  // namespace hw
