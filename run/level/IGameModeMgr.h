#pragma once
// The run's game mode: normal play, cart sprint or big-car battle.
#include "engine/core/Event.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class IGameModeMgr {
 public:
  virtual ~IGameModeMgr() = default;
  // Nothing when the mode is the current one; otherwise stores it and raises the change.
  virtual void SetGameMode(GameModeEnum mode) = 0;
  virtual GameModeEnum GetCurrencyGameMode() const = 0;
  // (old mode, new mode)
  virtual Event<GameModeEnum, GameModeEnum>& OnGameModeChange() = 0;
};

}  // namespace hw
