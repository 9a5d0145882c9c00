#pragma once
// The father's front door on a day's last level: he stops and the run is won.
#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GameWorld;

class BackHomeTrigger : public Component, public ITrigger {
 public:
  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::BACK_HOME; }

  void InitDP(Container& container) override;
  void SetGameWorld(Handle<GameWorld> game) { game_ = std::move(game); }
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  Handle<GameWorld> game_;
};

}  // namespace hw
