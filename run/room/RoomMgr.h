#pragma once
// Keeps the row of rooms ahead of the followed object (the father) filled: room i sits at
// local x = roomWidth * i under the streamer; a room is added when the target comes near
// the row's end, the level's end room closes the row at the level's room count, and rooms
// far behind are destroyed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "run/room/IRoomLevelSource.h"

namespace hw {

class Container;

class RoomMgr : public Component {
 public:
  static constexpr float kDestroyBehindRooms = 2.5f;

  // Editor values. Templates are names under assets/prefabs ("rooms/NightSceneRoom1").
  std::vector<std::string> roomPrefabs;
  std::string endRoomPrefab;  // empty: the row never ends
  float roomWidth = 40;
  float createLimitRatio = 0.6f;
  Handle<GameObject> target;
  int roomMaxNum = 7;
  int alreadyRoomNum = 0;
  bool hasDestoryRoom = true;

  // The row's state.
  int roomNum = 0;
  std::vector<Handle<GameObject>> roomList;
  std::vector<Handle<GameObject>> destoryList;
  int preRoomNum = 0;

  // Keeps the level's container (new rooms are injected by it) and finds the level.
  void InitDP(Container& container) override;
  void InitDP(Container& container, Handle<IRoomLevelSource> levelCtl);
  // For levels wired by hand (and tests).
  void SetLevelSource(Handle<IRoomLevelSource> levelCtl);
  void SetTarget(GameObject* followed);

  // The level-start step: takes the level's room count and, while no room has streamed
  // yet, swaps the last pre-placed room for the end room when they already reach it.
  void OnStartLevel();

  // Rooms the streamer made itself (the end-room swap excluded).
  int streamedRoomCount() const { return streamedRooms_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void InitRow();
  // False, with a warning, when the level has no LevelRoom: roomMaxNum is then kept.
  bool ApplyLevelRoomCount(const char* where);
  GameObject* MakeRoom(const std::string& prefab, int index);
  void FindLevelSourceInScene();
  void AddRoomIfNear(float targetX);
  void DestroyRoomsBehind(float targetX);

  std::weak_ptr<Container> container_;
  Handle<IRoomLevelSource> levelCtl_;
  ScopedConnection startLevelConnection_;
  bool rowReady_ = false;
  bool endRoomSwapped_ = false;
  int streamedRooms_ = 0;
  bool warnedNoTarget_ = false;
  bool warnedNoTemplates_ = false;
};

}  // namespace hw
