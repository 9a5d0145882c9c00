#pragma once
// Stands in for the end screens: any end of a run, victory or defeat, restarts the game
// restartDelay seconds later. A component of "SystemScene", next to the world.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class GameWorld;

class EndScreenStandIn : public Component {
 public:
  static constexpr const char* kRestart = "Restart";

  // Editor value.
  float restartDelay = 2;

  void InitDP(Container& container) override;
  void SetWorld(Handle<GameWorld> game);

  bool restartAsked() const { return restartAsked_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnEndGame();
  void Restart();

  Handle<GameWorld> game_;
  ScopedConnection endGame_;
  bool restartAsked_ = false;
};

}  // namespace hw
