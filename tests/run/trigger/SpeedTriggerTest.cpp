/*
 * Checks triggers that ease a player's speed over time and, for the child, also steer him. A
 * player enters the area, frames run, and his speed and direction are sampled near the start,
 * sometimes midway, and after the duration. A speed of -1 stands for the player's own speed on
 * entry. Time spent inside MoveTo counts towards the easing, which is why some checks allow a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "run/trigger/ChildAirWallTrigger.h"
#include "run/trigger/FatherSpeedControlTrigger.h"
#include "tests/run/trigger/TriggerTestDoubles.h"

namespace hw::test {
namespace {

using SpeedTriggerTest = TriggerFixture;

TEST_F(SpeedTriggerTest, FatherSpeedEasesFromStartToEndWithMinusOneAsHisOwnSpeed) {
  struct Case {
    float start, end, expectStart, expectEnd;
  };
  // The father's own speed is 3, so {-1, 0} eases from 3 to 0, {2, -1} from 2 to 3, and {-1, -1}
  // stays at 3.
  const Case cases[] = {{1, 6, 1, 6}, {-1, 0, 3, 0}, {2, -1, 2, 3}, {-1, -1, 3, 3}};
  for (const auto& c : cases) {
    auto* trigger = Area<FatherSpeedControlTrigger>();
    trigger->startSpeed = c.start;
    trigger->endSpeed = c.end;
    trigger->duraction = 1;
    trigger->childSwitch = false;
    WalkingFather* father = Father();
    father->speed = 3;
    // Set directly instead of through MoveTo, whose three frames would carry the easing further
    // from the start speed, which is checked to within 0.05.
    father->gameObject().transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_NEAR(father->speed, c.expectStart, 0.05f) << c.start << " -> " << c.end;
    Seconds(1.1);
    EXPECT_FLOAT_EQ(father->speed, c.expectEnd) << c.start << " -> " << c.end;
    engine.DestroyImmediate(&trigger->gameObject());
    engine.DestroyImmediate(&father->gameObject());
  }
}

TEST_F(SpeedTriggerTest, ADisabledFatherControllerKeepsHisSpeed) {
  auto* trigger = Area<FatherSpeedControlTrigger>();
  // A start speed of 0 would show at once if the trigger touched a disabled controller.
  trigger->startSpeed = 0;
  trigger->endSpeed = 8;
  WalkingFather* father = Father();
  father->SetEnabled(false);
  MoveTo(*father, 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(father->speed, 3);
}

TEST_F(SpeedTriggerTest, BothSpeedsMinusOneStillWalkTheChildRightAndReleaseHim) {
  auto* trigger = Area<FatherSpeedControlTrigger>();
  // Neither speed is set here, so the child keeps his 5; the duration still decides how long he is
  // steered.
  trigger->duraction = 0.5f;
  WalkingChild* child = Child();
  MoveTo(*child, 0);
  EXPECT_FLOAT_EQ(child->speed, 5);
  EXPECT_EQ(child->direct, DirectEnum::Right);
  Seconds(0.3);
  EXPECT_EQ(child->direct, DirectEnum::Right);
  Seconds(0.3);
  EXPECT_EQ(child->direct, DirectEnum::None);
  // The full list shows one Right and one None: the direction is set at entry and cleared at the
  // end, not repeated every frame.
  EXPECT_EQ(child->directs, (std::vector<DirectEnum>{DirectEnum::Right, DirectEnum::None}));
}

TEST_F(SpeedTriggerTest, ChildSpeedIsEasedToTheEnd) {
  auto* trigger = Area<FatherSpeedControlTrigger>();
  trigger->startSpeed = 10;
  trigger->endSpeed = 2;
  trigger->duraction = 0.5f;
  trigger->ease = Ease::Linear;
  WalkingChild* child = Child();
  MoveTo(*child, 0);
  EXPECT_GT(child->speed, 8);
  Seconds(0.25);
  // Linear from 10 to 2 in 0.5 s falls by 16 per second, so halfway is 6. The frames MoveTo has
  // already used make it slightly lower, hence the tolerance of 1.
  EXPECT_NEAR(child->speed, 6, 1);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(child->speed, 2);
}

TEST_F(SpeedTriggerTest, AirWallPushesOnlyAChildMovingInRange) {
  auto* wall = Area<ChildAirWallTrigger>();
  wall->direct = DirectEnum::Left;
  wall->startSpeed = 9;
  WalkingChild* child = Child();
  MoveTo(*child, 0);
  EXPECT_TRUE(child->directs.empty());
  EXPECT_FLOAT_EQ(child->speed, 5);

  // The child must leave before moveInRange changes anything, because the wall decides at entry.
  MoveTo(*child, -100);
  child->moveInRange = true;
  MoveTo(*child, 0);
  EXPECT_EQ(child->direct, DirectEnum::Left);
  Seconds(0.3);
  // End -1 was the speed before the push.
  EXPECT_FLOAT_EQ(child->speed, 5);
  EXPECT_EQ(child->direct, DirectEnum::None);
  EXPECT_EQ(wall->triggerType(), TriggerTypeEnum::CHILD_AIR_WALL);
}

}  // namespace
}  // namespace hw::test
