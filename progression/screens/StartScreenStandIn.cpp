/*
 * Polls each frame for a start press while the world is at its start menu, then starts the level.
 * Update works out whether the level is waiting, makes the hint's visibility match, and calls
 * StartLevel at most once.
 */
#include "progression/screens/StartScreenStandIn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "run/level/LevelControl.h"
#include "run/world/GameWorld.h"

namespace hw {

void StartScreenStandIn::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<LevelControl>()));
}

void StartScreenStandIn::SetCollaborators(Handle<GameWorld> game, Handle<LevelControl> levelCtl) {
  game_ = std::move(game);
  levelCtl_ = std::move(levelCtl);
}

bool StartScreenStandIn::StartAsked() const {
  const Input* input = engine().GetService<Input>();
  if (!input) return false;
  if (input->GetKeyDown("Space")) return true;
  for (const PointerEvent& e : input->pointerEvents())
    if (e.phase == PointerPhase::Down) return true;
  return false;
}

void StartScreenStandIn::Update() {
  GameWorld* game = game_.Get();
  LevelControl* level = levelCtl_.Get();
  bool waiting = !started_ && game && level && game->state() == GameStateEnum::StartMenu;
  // The comparison limits SetActive to real changes, not one call per frame.
  if (GameObject* h = hint.Get(); h && h->activeSelf() != waiting) h->SetActive(waiting);
  if (!waiting || !StartAsked()) return;
  // Set before StartLevel, so the one start is spent whatever that call does, and later frames
  // keep the hint hidden.
  started_ = true;
  if (GameObject* h = hint.Get()) h->SetActive(false);
  level->StartLevel();
}

}  // namespace hw
