#pragma once
// What the event generator reads of the run and of its level: the run's state and speed
// level, the level's start and scene, the chosen day's tuning record and car rates, and the
// level's room count. RunEventContext answers from the world, the level controller and the
// day-level manager; tests answer from a fake.
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "foundation/types/GameTypes.h"
#include "run/difficulty/GameEventConfig.h"
#include "run/difficulty/SceneDiffcultyInfo.h"

namespace hw {

class IEventRunContext {
 public:
  virtual ~IEventRunContext() = default;
  virtual GameStateEnum state() const = 0;
  virtual int speedLevel() const = 0;
  virtual Event<int>* SpeedLevelChangeEvent() = 0;
  virtual Event<>* StartLevelEvent() = 0;
  virtual SceneType sceneType() const = 0;
  // The chosen day's tuning record (shared, live); nullptr when the day has none.
  virtual std::shared_ptr<GameEventConfig> getEventConfig() = 0;
  // The car-rate entry of the level's scene at the difficulty number of the current level;
  // nullopt when the level or the entry is missing.
  virtual std::optional<SceneDiffcultyInfo> GetSceneDiffculty() = 0;
  // The level's room count as the room streamer holds it; nullopt without a streamer.
  virtual std::optional<int> roomMaxNum() const = 0;
};

}  // namespace hw
