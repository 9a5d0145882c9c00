#pragma once
// What the run reads of the game progress: the unlocked scenes, road-entity kinds and
// functions (saved steps plus this load's temporary ones) and the two change notices.
#include <set>

#include "engine/core/Event.h"
#include "foundation/contracts/GameProgressFunctionEnum.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class IGameProgress {
 public:
  virtual ~IGameProgress() = default;

  // A function became permanently unlocked; it is in unlockFunctionSet already.
  Event<GameProgressFunctionEnum> onUnlcokFunctionEvent;
  // Raised after every rebuild of the three sets, also when nothing changed.
  Event<> onUpdateCarTypeOrSceneEvent;

  virtual const std::set<SceneType>& unlockSceneSet() const = 0;
  virtual const std::set<CarType>& unlockCarTypeSet() const = 0;
  virtual const std::set<GameProgressFunctionEnum>& unlockFunctionSet() const = 0;
};

}  // namespace hw
