/*
 * Connects events of the run and the level to the father's animator and to the enabled state of
 * his controller. SetCollaborators stores the world and level handles and subscribes to the game's
 * end and the revival at once. Start adds the death and level-start subscriptions from the same
 * handles, so the collaborators must be set before it runs. The handlers look up their targets
 * again when they fire and skip one that is gone.
 */
#include "actors/father/Father.h"

#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStateControl.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "run/level/LevelControl.h"
#include "run/world/GameWorld.h"

namespace hw {

void Father::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<LevelControl>()));
}

void Father::SetCollaborators(Handle<GameWorld> game, Handle<LevelControl> levelCtl) {
  game_ = std::move(game);
  levelCtl_ = std::move(levelCtl);
  // A repeated call starts over: the old connections go first, so a missing world or level leaves
  // no handler behind.
  hasDrink = false;
  endGame_.Disconnect();
  resurgence_.Disconnect();
  if (GameWorld* w = game_.Get())
    endGame_ = w->onEndGameEvent.Subscribe([this](int, bool victory, bool) {
      if (victory)
        if (FatherStateControl* s = stateControl.Get()) s->CelebrateWin();
      SetControllerEnabled(false);
    });
  // Subscribed before the controller's own handler, so the animator is back in Run first.
  if (LevelControl* lc = levelCtl_.Get())
    resurgence_ = lc->onResurgenceEvent.Subscribe([this] {
      if (FatherStateControl* s = stateControl.Get()) s->Resurgence();
      SetControllerEnabled(true);
    });
}

void Father::Start() {
  if (FatherStateControl* s = stateControl.Get())
    death_ = s->onDeathEvent.Subscribe([this] {
      if (GameWorld* w = game_.Get()) w->EndGame(false);
    });
  if (LevelControl* lc = levelCtl_.Get())
    startLevel_ = lc->onStartLevelEvent.Subscribe([this] {
      // Once Drink has run, the level start leaves the controller alone and OnStartGoHome enables
      // it.
      if (!hasDrink) SetControllerEnabled(true);
    });
}

void Father::OnDestroy() { endGame_.Disconnect(); }

void Father::Drink() {
  hasDrink = true;
  if (FatherStateControl* s = stateControl.Get()) s->Drink();
}

void Father::OnStartGoHome() {
  SetControllerEnabled(true);
  if (FatherStateControl* s = stateControl.Get()) s->StartUp();
}

void Father::SetControllerEnabled(bool enabled) {
  if (FatherGameControl* f = father.Get()) f->SetEnabled(enabled);
}

}  // namespace hw
