/*
 * Forwards the event generator's questions to the world, the level controller and the day manager.
 * Each query looks its handle up anew and falls back when the object is gone, so callers need no
 * checks of their own for the plain values but must test the pointers and optionals they get. The
 * handles come from the constructor or from InitDP.
 */
#include "run/event/RunEventContext.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/difficulty/GameDiffcultySetting.h"
#include "run/level/LevelControl.h"
#include "run/room/RoomMgr.h"
#include "run/world/GameWorld.h"

namespace hw {

RunEventContext::RunEventContext(Handle<GameWorld> world, Handle<LevelControl> level, Handle<DayLevelMgr> dayMgr)
    : world_(std::move(world)), level_(std::move(level)), dayMgr_(std::move(dayMgr)) {}

// Replaces all three handles, including those given to the constructor.
void RunEventContext::InitDP(Container& container) {
  world_ = HandleOf(container.TryResolve<GameWorld>());
  level_ = HandleOf(container.TryResolve<LevelControl>());
  dayMgr_ = HandleOf(container.TryResolve<DayLevelMgr>());
}

GameStateEnum RunEventContext::state() const {
  const GameWorld* world = world_.Get();
  return world ? world->state() : GameStateEnum::StartMenu;
}

int RunEventContext::speedLevel() const {
  const GameWorld* world = world_.Get();
  return world ? world->speedLevel() : 0;
}

// The pointer leads into the world object itself, so it must not be kept beyond the world's life.
Event<int>* RunEventContext::SpeedLevelChangeEvent() {
  GameWorld* world = world_.Get();
  return world ? &world->onChangeSpeedLevelEvent : nullptr;
}

Event<>* RunEventContext::StartLevelEvent() {
  LevelControl* level = level_.Get();
  return level ? &level->onStartLevelEvent : nullptr;
}

SceneType RunEventContext::sceneType() const {
  const LevelControl* level = level_.Get();
  return level ? level->sceneType : SceneType::Night;
}

std::shared_ptr<GameEventConfig> RunEventContext::getEventConfig() {
  DayLevelMgr* mgr = dayMgr_.Get();
  return mgr ? mgr->getEventConfig() : nullptr;
}

// Needs the world's current room and the day's difficulty setting; the scene type then picks the
// entry, Night if there is no level controller. Any missing link gives nullopt, but only the
// missing room is logged.
std::optional<SceneDiffcultyInfo> RunEventContext::GetSceneDiffculty() {
  const GameWorld* world = world_.Get();
  DayLevelMgr* mgr = dayMgr_.Get();
  if (!world || !mgr) return std::nullopt;
  std::optional<LevelRoom> room = world->getCurrLevelRoom();
  if (!room) {
    log::Warn("[RunEventContext].[GetSceneDiffculty]: the world has no current level; no road entities");
    return std::nullopt;
  }
  std::optional<DayDifficulty> set = mgr->GetDiffcultySetting();
  if (!set || !set->setting) return std::nullopt;
  SceneDiffcultyInfo info;
  // The lookup fills info through its parameter, and info is handed on only when the lookup
  // reports success.
  if (!set->setting->GetSceneDiffculty(sceneType(), room->diffculty, info)) return std::nullopt;
  return info;
}

// An empty result means no room manager, which a caller can tell apart from a maximum of 0.
std::optional<int> RunEventContext::roomMaxNum() const {
  const LevelControl* level = level_.Get();
  const RoomMgr* rooms = level ? level->roomMgr.Get() : nullptr;
  return rooms ? std::optional<int>(rooms->roomMaxNum) : std::nullopt;
}

}  // namespace hw
