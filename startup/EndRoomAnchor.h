#pragma once
// Keeps a level's end-of-road objects (the level-end trigger or director, the home trigger,
// the event switch-off, the end camera) in the end room. The room count comes from the
// day's data, so the end room's x is only known once the level is loaded: it is set before
// the children's creation hooks (the switch-off reads its x there) and kept afterwards.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class RoomMgr;
class IRoomLevelSource;

class EndRoomAnchor : public Component {
 public:
  // Editor values: the level's streamer and the x inside the end room.
  Handle<RoomMgr> roomMgr;
  float offsetX = 0;

  void InitDP(Container& container) override;

  // The world x of offsetX inside the last of roomCount rooms of the streamer.
  static float EndRoomX(const RoomMgr& rooms, int roomCount, float offsetX);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Place(int roomCount);

  Handle<IRoomLevelSource> level_;
};

}  // namespace hw
