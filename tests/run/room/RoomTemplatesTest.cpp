#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTypes.h"
#include "run/room/RoomComponents.h"
#include "run/scenery/SceneryComponents.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class RoomTemplatesTest : public test::EngineFixture {};

// Every level scene has at least two ordinary rooms and an end room, each a row of
// sprites that builds without a warning and stays within its 40-unit room.
TEST_F(RoomTemplatesTest, EveryLevelSceneHasBuildableRoomsAndAnEndRoom) {
  RegisterRenderTypes();
  RegisterRoomComponents();
  RegisterUiTypes();
  RegisterSceneryComponents();  // the end rooms' billboards
  for (const char* scene : {"MainScene", "NightScene", "NightHome", "DayTimeScene", "Tunnel", "ForestScene",
                            "CommercialStreetScene", "GhostStreetScene"}) {
    for (const char* kind : {"Room1", "Room2", "End"}) {
      std::string name = std::string("rooms/") + scene + kind;
      int before = log::WarningCount();
      GameObject* room = engine.Instantiate(name);
      ASSERT_NE(room, nullptr) << name;
      EXPECT_EQ(log::WarningCount(), before) << name << ": " << log::LastWarning();
      ASSERT_GE(room->transform().childCount(), 3) << name;
      for (int i = 0; i < room->transform().childCount(); ++i) {
        GameObject& child = room->transform().GetChild(i)->gameObject();
        auto* sprite = child.GetComponent<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << name << "/" << child.name();
        EXPECT_FALSE(sprite->sprite.empty());
        EXPECT_GT(sprite->width, 0);
        float x = child.transform().localPosition().x;
        EXPECT_TRUE(x >= 0 && x <= 40) << name << "/" << child.name();
      }
      engine.DestroyImmediate(room);
    }
  }
}

}  // namespace
}  // namespace hw
