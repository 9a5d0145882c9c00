#pragma once
// Holds the run's game mode; made anew with every load of "SystemScene", so every run
// starts Normal.
#include "run/level/IGameModeMgr.h"

namespace hw {

class GameModeMgr : public IGameModeMgr {
 public:
  void SetGameMode(GameModeEnum mode) override;
  GameModeEnum GetCurrencyGameMode() const override { return gameMode; }
  Event<GameModeEnum, GameModeEnum>& OnGameModeChange() override { return onGameModeChange_; }

  GameModeEnum gameMode = GameModeEnum::Normal;

 private:
  Event<GameModeEnum, GameModeEnum> onGameModeChange_;
};

}  // namespace hw
