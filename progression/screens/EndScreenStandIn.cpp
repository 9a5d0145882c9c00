/*
 * Waits for the world's end-of-game event and asks the world to restart after a delay. Start makes
 * the subscription, so the world must be set before then.
 */
#include "progression/screens/EndScreenStandIn.h"

#include "engine/di/Container.h"
#include "run/world/GameWorld.h"

namespace hw {

void EndScreenStandIn::InitDP(Container& container) {
  auto game = container.TryResolve<GameWorld>();
  SetWorld(game ? Handle<GameWorld>(game) : Handle<GameWorld>{});
}

void EndScreenStandIn::SetWorld(Handle<GameWorld> game) { game_ = std::move(game); }

void EndScreenStandIn::Awake() {
  RegisterHandler(kRestart, [this] { Restart(); });
}

void EndScreenStandIn::Start() {
  if (GameWorld* game = game_.Get())
    endGame_ = game->onEndGameEvent.Subscribe([this](int, bool, bool) { OnEndGame(); });
}

void EndScreenStandIn::OnEndGame() {
  // A repeated end event must not schedule a second restart.
  if (restartAsked_) return;
  restartAsked_ = true;
  Invoke(kRestart, restartDelay);
}

void EndScreenStandIn::Restart() {
  if (GameWorld* game = game_.Get()) game->RestartGame();
}

}  // namespace hw
