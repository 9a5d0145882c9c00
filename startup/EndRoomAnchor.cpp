/*
 * Moves its own object along x to a fixed offset inside the last room. Awake places it from the
 * level's room count, or from the streamer's roomMaxNum when no level room can be read, and
 * LateUpdate repeats the placement from roomMaxNum.
 */
#include "startup/EndRoomAnchor.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "run/level/LevelControl.h"
#include "run/room/RoomMgr.h"

namespace hw {

void EndRoomAnchor::InitDP(Container& container) {
  if (auto level = container.TryResolve<LevelControl>()) level_ = Handle<IRoomLevelSource>(level);
}

float EndRoomAnchor::EndRoomX(const RoomMgr& rooms, int roomCount, float offsetX) {
  // A count of zero or less is treated as one room. With five rooms of width 20, offsetX 3 and the
  // streamer at x 0, the result is 20 * 4 + 3 = 83.
  int last = std::max(roomCount, 1) - 1;
  return rooms.transform().position().x + rooms.roomWidth * static_cast<float>(last) + offsetX;
}

void EndRoomAnchor::Place(int roomCount) {
  RoomMgr* rooms = roomMgr.Get();
  if (!rooms) return;
  Vec3 p = transform().position();
  float x = EndRoomX(*rooms, roomCount, offsetX);
  if (p.x == x) return;
  p.x = x;
  transform().SetPosition(p);
}

void EndRoomAnchor::Awake() {
  RoomMgr* rooms = roomMgr.Get();
  if (!rooms) return;
  std::optional<LevelRoom> room;
  if (IRoomLevelSource* level = level_.Get()) room = level->getCurrLevelRoom();
  Place(room ? room->roomCount : rooms->roomMaxNum);
}

void EndRoomAnchor::LateUpdate() {
  // The streamer's count is the one its rows follow, once it has read the level.
  if (RoomMgr* rooms = roomMgr.Get()) Place(rooms->roomMaxNum);
}

}  // namespace hw
