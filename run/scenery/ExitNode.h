#pragma once
// Places the level's exit building, or the father's home on the day's last level, at the end
// of the level (room count x 40 units) once that end comes into view.
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class CameraControl;
class GameWorld;
class IFatherGameControl;
class IFatherStatus;
class LevelControl;

class ExitNode : public Component {
 public:
  static constexpr float kRoomLength = 40;
  std::string exitBuilding;
  std::string homePrefab;
  float targetX = std::numeric_limits<float>::max();
  bool hasBuild = false;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> level, Handle<CameraControl> camera, Handle<GameWorld> world,
                        Handle<IFatherStatus> walk, Handle<IFatherGameControl> father);

  void OnStartLevel();
  // The level start for a level of that many rooms.
  void StartLevel(int roomCount);
  // levelDistance: how far the father walked in this level.
  void OnFatherWalk(float levelDistance);

 protected:
  void Start() override;
  void Update() override;

 private:
  float HalfWidth() const;
  Handle<LevelControl> levelCtl_;
  Handle<CameraControl> camera_;
  Handle<GameWorld> world_;
  Handle<IFatherStatus> walk_;
  Handle<IFatherGameControl> father_;
  ScopedConnection started_;
  float lastDistance_ = -1;
};

}  // namespace hw
