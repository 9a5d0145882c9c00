/*
 * Extends the level's row of rooms ahead of a followed target and, if asked, removes those left
 * behind. Rooms already placed under this object begin the row, and a frame adds at most one more
 * at the next place. The level source gives the room count, read in Start and again when the level
 * starts; at that point the end room may replace a room already standing. roomNum counts places
 * used, not living rooms, and so decides where the next room goes.
 */
#include "run/room/RoomMgr.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace hw {

void RoomMgr::InitDP(Container& container) {
  // Held weakly, so the streamer does not keep its container alive; MakeRoom locks it when needed.
  container_ = container.weak_from_this();
  if (auto found = container.TryResolve<IRoomLevelSource>()) {
    SetLevelSource(Handle<IRoomLevelSource>(found));
    return;
  }
  FindLevelSourceInScene();
}

void RoomMgr::InitDP(Container& container, Handle<IRoomLevelSource> levelCtl) {
  container_ = container.weak_from_this();
  SetLevelSource(std::move(levelCtl));
}

void RoomMgr::SetLevelSource(Handle<IRoomLevelSource> levelCtl) {
  levelCtl_ = std::move(levelCtl);
  // The old source is let go first, so its start no longer reaches this row, even when the new
  // handle is empty.
  startLevelConnection_ = ScopedConnection();
  if (IRoomLevelSource* level = levelCtl_.Get())
    startLevelConnection_ = level->StartLevelEvent().Subscribe([this] { OnStartLevel(); });
}

void RoomMgr::SetTarget(GameObject* followed) { target = followed ? followed->GetHandle() : Handle<GameObject>{}; }

void RoomMgr::FindLevelSourceInScene() {
  Scene* scene = gameObject().scene();
  if (!scene) return;
  for (GameObject* root : scene->GetRootGameObjects()) {
    if (auto* level = root->GetComponentInChildren<IRoomLevelSource>(true)) {
      // The interface cannot give a shared pointer to itself, so the handle is made through the
      // component that implements it.
      if (auto* component = dynamic_cast<Component*>(level)) {
        SetLevelSource(
            Handle<IRoomLevelSource>(std::dynamic_pointer_cast<IRoomLevelSource>(component->shared_from_this())));
        return;
      }
    }
  }
}

void RoomMgr::InitRow() {
  rowReady_ = true;
  roomList.clear();
  destoryList.clear();
  roomNum = alreadyRoomNum;
  Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) roomList.push_back(self.GetChild(i)->gameObject().GetHandle());
  // Children beyond the counted ones stand ahead of place 0: five children with alreadyRoomNum 3
  // give 2. List index is then place plus preRoomNum.
  preRoomNum = self.childCount() - roomNum;
}

bool RoomMgr::ApplyLevelRoomCount(const char* where) {
  std::optional<LevelRoom> room;
  if (IRoomLevelSource* level = levelCtl_.Get()) room = level->getCurrLevelRoom();
  if (!room) {
    log::Warn("[RoomMgr].", where, ": no LevelRoom for ", gameObject().name(), "; keeping ", roomMaxNum, " rooms");
    return false;
  }
  roomMaxNum = room->roomCount;
  return true;
}

void RoomMgr::Start() {
  if (!levelCtl_) FindLevelSourceInScene();
  // The level's start may come before this Start. Whichever is first builds the row, and the other
  // must not reset it.
  if (!rowReady_) InitRow();
  ApplyLevelRoomCount("Start");
}

void RoomMgr::OnStartLevel() {
  if (!rowReady_) InitRow();
  ApplyLevelRoomCount("OnStartLevel");
  // Only before the row has moved on: later the list positions no longer match the rooms.
  if (roomMaxNum < 1 || roomNum < roomMaxNum || endRoomPrefab.empty() || streamedRooms_ > 0 || endRoomSwapped_) return;
  // The placed rooms already reach the last place, so Update would not build the end room. With 3
  // rooms and 2 extra in front, that place is list index 4.
  int index = roomMaxNum + preRoomNum - 1;
  if (index < 0 || index >= static_cast<int>(roomList.size())) return;
  GameObject* endRoom = MakeRoom(endRoomPrefab, roomMaxNum - 1);
  // The new room is built before the old one goes, so a failed build keeps the old room.
  if (!endRoom) return;
  endRoomSwapped_ = true;
  GameObject* old = roomList[static_cast<std::size_t>(index)].Get();
  roomList[static_cast<std::size_t>(index)] = endRoom->GetHandle();
  if (old) engine().DestroyImmediate(old);
}

GameObject* RoomMgr::MakeRoom(const std::string& prefab, int index) {
  InstantiateParams params;
  params.parent = &transform();
  Vec3 local{roomWidth * static_cast<float>(index), 0, 0};
  // Placed before injection, so injected code already finds the room at its position: index 3 at
  // width 40 is x 120.
  params.preInject = [local](GameObject& room) { room.transform().SetLocalPosition(local); };
  if (auto container = container_.lock()) params.injector = Container::MakeInjector(container);
  return engine().Instantiate(prefab, params);
}

void RoomMgr::Update() {
  GameObject* followed = target.Get();
  if (!followed) {
    // Update runs every frame, so the flag limits this to one warning.
    if (!warnedNoTarget_) log::Warn("[RoomMgr].Update: ", gameObject().name(), " has no target to follow");
    warnedNoTarget_ = true;
    return;
  }
  float targetX = followed->transform().position().x;
  AddRoomIfNear(targetX);
  if (hasDestoryRoom) DestroyRoomsBehind(targetX);
}

void RoomMgr::AddRoomIfNear(float targetX) {
  float rowEnd = roomWidth * static_cast<float>(roomNum) + transform().position().x;
  // With width 40, 3 places and the row at 0, the end is 120; a ratio of 2 adds a room once the
  // target reaches 40.
  if (targetX + roomWidth * createLimitRatio < rowEnd) return;
  // Places count from 0: of 14 rooms the end room is built when roomNum is 13.
  bool endNext = roomMaxNum == roomNum + 1 && !endRoomPrefab.empty();
  if (!endNext && roomPrefabs.empty()) {
    if (!warnedNoTemplates_) log::Warn("[RoomMgr].Update: ", gameObject().name(), " has no room templates");
    warnedNoTemplates_ = true;
    return;
  }
  const std::string& prefab =
      endNext ? endRoomPrefab
              : roomPrefabs[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(roomPrefabs.size())))];
  // A template that fails to build leaves a gap; the row still moves on, so it is tried once.
  if (GameObject* room = MakeRoom(prefab, roomNum)) roomList.push_back(room->GetHandle());
  ++roomNum;
  // From the first streamed room on, OnStartLevel no longer swaps in the end room.
  ++streamedRooms_;
}

void RoomMgr::DestroyRoomsBehind(float targetX) {
  destoryList.clear();
  // Handles to rooms already gone are dropped as well. Rooms to remove are gathered first and
  // destroyed after the pass, so the list is not touched while it is being filtered. roomNum does
  // not fall, so places are not reused.
  std::erase_if(roomList, [&](const Handle<GameObject>& handle) {
    GameObject* room = handle.Get();
    if (!room) return true;
    if (room->transform().position().x + roomWidth * kDestroyBehindRooms >= targetX) return false;
    destoryList.push_back(handle);
    return true;
  });
  for (const Handle<GameObject>& handle : destoryList)
    if (GameObject* room = handle.Get()) engine().Destroy(room);
  destoryList.clear();
}

}  // namespace hw
