#pragma once
// Joins the father to the run and the cut-scenes: enables his controller at the level start
// (or when the start cut-scene sends him home), disables it at the run's end, celebrates a
// victory and ends the run with defeat when his death animation says so.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class FatherGameControl;
class FatherStateControl;
class GameWorld;
class LevelControl;

class Father : public Component {
 public:
  // Editor values.
  Handle<FatherGameControl> father;
  Handle<FatherStateControl> stateControl;

  bool hasDrink = false;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, Handle<LevelControl> levelCtl);

  void Drink();
  void OnStartGoHome();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetControllerEnabled(bool enabled);

  Handle<GameWorld> game_;
  Handle<LevelControl> levelCtl_;
  ScopedConnection endGame_;
  ScopedConnection resurgence_;
  ScopedConnection death_;
  ScopedConnection startLevel_;
};

}  // namespace hw
