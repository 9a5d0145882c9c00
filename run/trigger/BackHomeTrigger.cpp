/*
 * Stops a living father who walks in and ends the run as won; other colliders are ignored.
 */
#include "run/trigger/BackHomeTrigger.h"

#include "engine/di/Container.h"
#include "run/trigger/IFatherTriggerControl.h"
#include "run/trigger/TriggerUtil.h"
#include "run/world/GameWorld.h"

namespace hw {

void BackHomeTrigger::InitDP(Container& container) {
  // A world given through SetGameWorld stays when the container has none.
  if (auto game = container.TryResolve<GameWorld>()) game_ = game;
}

void BackHomeTrigger::OnTriggerEnter2D(Collider2D& other) {
  IFatherTriggerControl* father = TriggerUtil::FatherControlOf(other);
  if (!father || !father->IsAlive()) return;
  father->stopMove();
  if (GameWorld* game = game_.Get()) game->EndGame(true);
}

}  // namespace hw
