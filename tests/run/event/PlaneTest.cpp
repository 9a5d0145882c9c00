#include <gtest/gtest.h>

#include "run/coin/DroppedItem.h"
#include "run/event/Plane.h"
#include "run/world/GameWorld.h"
#include "tests/run/event/EventFakes.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class PlaneTest : public EngineFixture {
 protected:
  void SetUp() override {
    world = engine.CreateGameObject("World")->AddComponent<GameWorld>();
    dad = engine.CreateGameObject("Dad")->AddComponent<FakeFather>();
    dad->walking = false;
  }
  Plane* MakePlane(float x, int dire, float base = 5) {
    GameObject* g = engine.CreateGameObject("Plane");
    g->transform().SetPosition({x, 9, 0});
    GameObject* bone = engine.CreateGameObject("Bone", &g->transform());
    item = engine.CreateGameObject("Item", &bone->transform())->AddComponent<DroppedItem>();
    auto* plane = g->AddComponent<Plane>();
    plane->speed = base;
    plane->SetDire(dire);
    plane->SetCollaborators(world->GetHandle<GameWorld>(), dad->GetHandle<IFatherGameControl>());
    return plane;
  }
  GameWorld* world = nullptr;
  FakeFather* dad = nullptr;
  DroppedItem* item = nullptr;
};

TEST_F(PlaneTest, SpeedGrowsWithTheLevelAndALeftwardPlaneIsSlow) {
  world->SetSpeedLevel(4);
  Plane* right = MakePlane(-20, 1);
  Plane* left = MakePlane(23, -1);
  Frames(1);
  EXPECT_FLOAT_EQ(right->speed, 7);
  EXPECT_FLOAT_EQ(left->speed, 2.1f);
}

TEST_F(PlaneTest, TheItemFallsAtTheSetDistanceFromTheFather) {
  for (float distance : {-10.0f, 0.0f}) {
    Plane* plane = MakePlane(-20, 1);
    plane->SetDropInfrontDadDistance(distance);
    DroppedItem* carried = item;
    Frames(1);
    EXPECT_FLOAT_EQ(plane->dropInfrontDadDistance, distance);
    float droppedAt = 1000;
    for (int i = 0; i < 600 && plane->hasItem; ++i) {
      Frames(1);
      if (!plane->hasItem) droppedAt = carried->transform().position().x;
    }
    ASSERT_FALSE(plane->hasItem) << distance;
    EXPECT_TRUE(carried->isDrop);
    EXPECT_NEAR(droppedAt, distance, 0.3f);
    EXPECT_EQ(carried->transform().parent(), nullptr) << "it no longer follows the plane";
  }
}

TEST_F(PlaneTest, APlaneIsGoneTwentySecondsAfterItsStartDroppedOrNot) {
  Plane* plane = MakePlane(-20, 1);
  plane->SetDropInfrontDadDistance(500);  // never reached
  Handle<GameObject> handle = plane->gameObject().GetHandle();
  Seconds(19.9);
  EXPECT_TRUE(handle);
  Seconds(0.3);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace hw::test
