/*
 * Ties component types to the names and field keys used in scene documents, so that a document can
 * create and fill them. It has to run before a scene using these names is loaded.
 */
#include "run/room/RoomComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/resource/ResourceMgr.h"
#include "run/difficulty/GameDiffcultySettingSet.h"
#include "run/room/RoomMgr.h"

namespace hw {

void RegisterRoomComponents() {
  auto& reg = ComponentRegistry::Instance();
  // The strings are the documents' keys: renaming one here without the documents breaks the link.
  reg.Register<RoomMgr>("RoomMgr")
      .Field("roomPrefabs", &RoomMgr::roomPrefabs)
      .Field("endRoomPrefab", &RoomMgr::endRoomPrefab)
      .Field("roomWidth", &RoomMgr::roomWidth)
      .Field("createLimitRatio", &RoomMgr::createLimitRatio)
      .Field("target", &RoomMgr::target)
      .Field("roomMaxNum", &RoomMgr::roomMaxNum)
      .Field("alreadyRoomNum", &RoomMgr::alreadyRoomNum)
      .Field("hasDestoryRoom", &RoomMgr::hasDestoryRoom);
  reg.Register<GameDiffcultySettingSet>("GameDiffcultySettingSet")
      .Field("manifest", &GameDiffcultySettingSet::manifest);
  reg.Register<ResourceMgr>("ResourceMgr");
}

}  // namespace hw
