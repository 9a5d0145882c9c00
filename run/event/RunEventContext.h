#pragma once
// The generator's view of the run, read from the world ("SystemScene"), the level
// controller and the day-level manager. Any of them may be absent: the answers are then
// those of a run at the start menu with no data.
#include <memory>

#include "engine/core/Handle.h"
#include "run/event/IEventRunContext.h"

namespace hw {

class Container;
class GameWorld;
class LevelControl;
class DayLevelMgr;

class RunEventContext : public IEventRunContext {
 public:
  RunEventContext() = default;
  RunEventContext(Handle<GameWorld> world, Handle<LevelControl> level, Handle<DayLevelMgr> dayMgr);
  void InitDP(Container& container);

  GameStateEnum state() const override;
  int speedLevel() const override;
  Event<int>* SpeedLevelChangeEvent() override;
  Event<>* StartLevelEvent() override;
  SceneType sceneType() const override;
  std::shared_ptr<GameEventConfig> getEventConfig() override;
  std::optional<SceneDiffcultyInfo> GetSceneDiffculty() override;
  std::optional<int> roomMaxNum() const override;

 private:
  Handle<GameWorld> world_;
  Handle<LevelControl> level_;
  Handle<DayLevelMgr> dayMgr_;
};

}  // namespace hw
