/*
 * Adds each walked distance to a run total and a level total, and zeroes the level total when the
 * world reports a passed level.
 */
#include "actors/father/FatherStatus.h"

#include "engine/di/Container.h"
#include "run/world/GameWorld.h"

namespace hw {

void FatherStatus::InitDP(Container& container) {
  auto game = container.TryResolve<GameWorld>();
  SetCollaborators(game ? Handle<GameWorld>(game) : Handle<GameWorld>{});
}

void FatherStatus::SetCollaborators(Handle<GameWorld> game) {
  game_ = std::move(game);
  passLevel_.Disconnect();
  if (GameWorld* w = game_.Get()) passLevel_ = w->onPassLevelEvent.Subscribe([this](SceneType) { levelDistance_ = 0; });
}

// Both sums grow before the event is raised, so listeners receive totals that include this step.
void FatherStatus::Walk(float distance) {
  sumDistance_ += distance;
  levelDistance_ += distance;
  onWalkEvent.Raise(levelDistance_, sumDistance_);
}

}  // namespace hw
