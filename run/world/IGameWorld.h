#pragma once
// What the day-level manager needs of the world; the world depends on the manager directly.
#include <string>

#include "engine/core/Event.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class IGameWorld {
 public:
  virtual ~IGameWorld() = default;
  // (day, victory, hasFirstPass)
  virtual Event<int, bool, bool>& EndGameEvent() = 0;
  virtual void SetSpeedLevel(int value) = 0;
  virtual GameStateEnum state() const = 0;
  // The scene loaded for the current level; empty before the first load.
  virtual const std::string& loadedSceneName() const = 0;
  virtual void RestartGame() = 0;
  // Reloads the game for a day chosen at the start menu: no run ended, so unlike RestartGame
  // it raises no restart event.
  virtual void ReloadForChosenDay() = 0;
};

}  // namespace hw
