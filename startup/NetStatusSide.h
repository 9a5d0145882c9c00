#pragma once
// Re-checks the network when the run enters a tunnel scene (the shop's TV offers an ad
// there). A service of "SystemScene": it dies with the world's scene.
#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/types/GameTypes.h"
#include "run/world/GameWorld.h"

namespace hw {

class NetStatusSide {
 public:
  // No world in a system scene without one (tests): nothing to follow.
  using Inject = Deps<Optional<GameWorld>, INetConnectStatus>;
  NetStatusSide(std::shared_ptr<GameWorld> game, std::shared_ptr<INetConnectStatus> netStatus);

  void OnEnterScene(SceneType type);

 private:
  std::shared_ptr<INetConnectStatus> netStatus_;
  ScopedConnection enterScene_;
};

}  // namespace hw
