/*
 * Drives a plane with an item hung beneath it frame by frame and checks its speed, drop point and
 * lifetime against a father who is not walking. MakePlane sets the fields and collaborators before
 * any frame runs, so the plane's first frame sees the finished setup. The last test runs no
 * engine: it compares the shipped prefab and camera data with the default height spread.
 */
#include <gtest/gtest.h>

#include "run/coin/DroppedItem.h"
#include "run/difficulty/GameEventConfig.h"
#include "run/event/Plane.h"
#include "run/world/GameWorld.h"
#include "tests/run/event/EventFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

class PlaneTest : public EngineFixture {
 protected:
  void SetUp() override {
    world = engine.CreateGameObject("World")->AddComponent<GameWorld>();
    dad = engine.CreateGameObject("Dad")->AddComponent<FakeFather>();
    dad->walking = false;
  }
  // Overwrites `item` with the newest plane's cargo, so a test that makes several planes must copy
  // the pointer first. The item hangs two levels down, under a bone, as a grandchild of the plane.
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
  // The first frame replaces the base speed of 5: at level 4 it becomes 7 going right, and 2.1,
  // three tenths of that, going left.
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
    // A set distance, zero included, must survive the plane's first frame.
    EXPECT_FLOAT_EQ(plane->dropInfrontDadDistance, distance);
    // Lies far outside the tolerance, so a drop before the loop starts still fails the distance
    // check below.
    float droppedAt = 1000;
    for (int i = 0; i < 600 && plane->hasItem; ++i) {
      Frames(1);
      if (!plane->hasItem) droppedAt = carried->transform().position().x;
    }
    ASSERT_FALSE(plane->hasItem) << distance;
    EXPECT_TRUE(carried->isDrop);
    // The father stands at x = 0, so the drop x equals the distance; the tolerance allows for
    // travel within a frame.
    EXPECT_NEAR(droppedAt, distance, 0.3f);
    EXPECT_EQ(carried->transform().parent(), nullptr) << "it no longer follows the plane";
  }
}

TEST_F(PlaneTest, APlaneIsGoneTwentySecondsAfterItsStartDroppedOrNot) {
  Plane* plane = MakePlane(-20, 1);
  plane->SetDropInfrontDadDistance(500);  // never reached
  // The handle turns false once the object is destroyed, whereas the raw pointer would dangle.
  Handle<GameObject> handle = plane->gameObject().GetHandle();
  Seconds(19.9);
  EXPECT_TRUE(handle);
  Seconds(0.3);
  EXPECT_FALSE(handle);
}

// The shipped plane flies where the road camera sees it: below the top of its view and above
// the father's head, over the whole spread of its random height.
TEST(PlaneDataTest, ThePlaneFliesInSightOfTheRoadCamera) {
  const auto plane = ReadAssetJson("prefabs/Plane.json");
  const auto rig = ReadAssetJson("prefabs/level/LevelRig.json");
  ASSERT_TRUE(plane.is_object() && rig.is_object());
  const float height = plane["root"]["position"][1].get<float>();
  nlohmann::json camera;
  for (const auto& o : rig["objects"])
    if (o.value("name", "") == "Cameras")
      for (const auto& c : o["children"])
        if (c.value("name", "") == "FollowFatherCam") camera = c["components"][0];
  // Also fails when the search found no camera, because the value is then still null.
  ASSERT_TRUE(camera.is_object());
  const float centre = camera["followOffset"][1].get<float>();
  // An orthographic size is half the view's height, so centre plus size is the top edge.
  const float top = centre + camera["orthographicSize"].get<float>();
  const GameEventConfig spread;
  EXPECT_LT(height + spread.planeYMax, top - 0.5f) << "the plane's body would leave the view";
  EXPECT_GT(height + spread.planeYMin, centre) << "the plane would fly through the road";
}

}  // namespace
}  // namespace hw::test
