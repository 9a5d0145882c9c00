/*
 * Polls the father's level distance and puts one building at the level's end when that point is
 * near enough. A level start sets the end point and clears hasBuild, which arms the node; the
 * first walk that brings the end within range builds and disarms it until the next level start.
 */
#include "run/scenery/ExitNode.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"
#include "run/event/CarEventModule.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "run/level/LevelControl.h"
#include "run/world/GameWorld.h"

namespace hw {

void ExitNode::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<CameraControl>()),
                   HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<IFatherStatus>()),
                   HandleOf(container.TryResolve<IFatherGameControl>()));
}

void ExitNode::SetCollaborators(Handle<LevelControl> level, Handle<CameraControl> camera, Handle<GameWorld> world,
                                Handle<IFatherStatus> walk, Handle<IFatherGameControl> father) {
  levelCtl_ = std::move(level);
  camera_ = std::move(camera);
  world_ = std::move(world);
  walk_ = std::move(walk);
  father_ = std::move(father);
}

void ExitNode::Start() {
  if (LevelControl* level = levelCtl_.Get()) started_ = level->onStartLevelEvent.Subscribe([this] { OnStartLevel(); });
}

void ExitNode::Update() {
  // The walk record has no event of its own here: a change of the level distance is a walk.
  const IFatherStatus* walk = walk_.Get();
  if (!walk || hasBuild) return;
  const float distance = walk->LevelDistance();
  // lastDistance_ starts at -1, so a first distance of 0 still counts as a walk.
  if (distance == lastDistance_) return;
  lastDistance_ = distance;
  OnFatherWalk(distance);
}

void ExitNode::OnStartLevel() {
  const GameWorld* world = world_.Get();
  const auto room = world ? world->GetCurLevelRoomInfo() : std::nullopt;
  if (!room) {
    // With no room info the end lies out of reach, so no building is made for this level.
    targetX = std::numeric_limits<float>::max();
    hasBuild = false;
    return;
  }
  StartLevel(room->roomCount);
}

void ExitNode::StartLevel(int roomCount) {
  targetX = static_cast<float>(roomCount) * kRoomLength;
  hasBuild = false;
}

// Falls back to the default while there is no camera or its half width is still 0, since a zero
// width would delay the build until the father stood at the end.
float ExitNode::HalfWidth() const {
  const CameraControl* camera = camera_.Get();
  return camera && camera->halfScreenWidth() > 0 ? camera->halfScreenWidth()
                                                 : GameEventMgr::CarEventModule::kDefaultHalfScreenWidth;
}

void ExitNode::OnFatherWalk(float levelDistance) {
  // Seven rooms put the end at 280; with a half width of 10 the building is made once the distance
  // passes 260.
  if (hasBuild || !(targetX < levelDistance + 2 * HalfWidth())) return;
  // Set before the template check, so a missing template warns once per level and not on each
  // step.
  hasBuild = true;
  const GameWorld* world = world_.Get();
  const bool lastLevel = world && world->level() == static_cast<int>(world->levelRooms.size());
  const std::string& prefab = lastLevel ? homePrefab : exitBuilding;
  if (prefab.empty() || !engine().HasPrefab(prefab)) {
    log::Warn("[ExitNode]: no template \"", prefab, "\" for the level's end");
    return;
  }
  InstantiateParams params;
  params.parent = &transform();
  GameObject* g = engine().Instantiate(prefab, params);
  if (!g) return;
  const IFatherGameControl* father = father_.Get();
  // Turns the end from level distance into world x by adding what is left to walk to the father's
  // position: end 280, distance 262 and father x 1000 give 1018. SetPosition comes after
  // parenting, so this node's own offset does not shift it.
  g->transform().SetPosition({targetX - levelDistance + (father ? father->PositionX() : 0), 0, 0});
}

}  // namespace hw
