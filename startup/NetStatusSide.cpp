/*
 * Subscribes to the world's scene-entry event on construction and asks for a network check when
 * the entered scene is a tunnel; without a world it stays idle.
 */
#include "startup/NetStatusSide.h"

#include "foundation/net/INetConnectStatus.h"
#include "run/world/GameWorld.h"

namespace hw {

NetStatusSide::NetStatusSide(std::shared_ptr<GameWorld> game, std::shared_ptr<INetConnectStatus> netStatus)
    : netStatus_(std::move(netStatus)) {
  if (!game) return;
  enterScene_ = game->onEnterSceneEvent.Subscribe([this](SceneType type) { OnEnterScene(type); });
}

void NetStatusSide::OnEnterScene(SceneType type) {
  if (type == SceneType::Tunnel && netStatus_) netStatus_->CheckNetStatus();
}

}  // namespace hw
