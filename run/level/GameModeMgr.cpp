/*
 * Switches the run's mode, storing it before listeners hear of it.
 */
#include "run/level/GameModeMgr.h"

namespace hw {

void GameModeMgr::SetGameMode(GameModeEnum mode) {
  if (mode == gameMode) return;
  GameModeEnum old = gameMode;
  gameMode = mode;
  onGameModeChange_.Raise(old, mode);
}

}  // namespace hw
