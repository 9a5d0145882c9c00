/*
 * Checks how the vehicles on the father's road behave: how long sprints last, when a kick may take
 * one, what parked ones do as the father comes near, and how thrown buckets roll. Two tests call
 * static functions with plain numbers. The others build a vehicle from its template, step the
 * engine and read the component's public fields. They let one frame pass after the spawn before
 * they judge or disturb the vehicle. Tests that loop over cases destroy the vehicle at the end of
 * a case, and put the father back at 0 if they moved him, so that one case can't disturb the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "actors/entity/BalanceCar.h"
#include "actors/entity/BucketBullet.h"
#include "actors/entity/TakeawayCarControl.h"
#include "actors/entity/TractorCar.h"
#include "actors/entity/WaterCarControler.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "run/event/CarEventModule.h"
#include "tests/actors/entity/KindFixture.h"

namespace hw::test {
namespace {

// The expected length is duration * reference / closing, so 1 * 10 / 5 = 2 and 1 * 10 / 20 = 0.5.
// A closing speed that is zero, negative or not finite gives no usable quotient, and the plain
// duration of 1 comes back instead.
TEST(BalanceCarSprint, LengthFollowsTheClosingSpeed) {
  struct Row {
    float reference, closing, expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Row rows[] = {
      {10, 5, 2},      // half the reference closing speed: twice as long
      {10, 10, 1},     // at the reference speeds: sprintDuration
      {10, 20, 0.5f},  // closing fast: shorter
      {10, 0, 1},      // standing relative to the father: plain sprintDuration
      {10, -3, 1},     // moving apart: no negative timer
      {10, -inf, 1},   // a broken speed gives no endless or negative timer
      {10, std::nanf(""), 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.reference << " / " << r.closing);
    EXPECT_FLOAT_EQ(BalanceCar::SprintLength(1, r.reference, r.closing), r.expected);
  }
}

// The second argument may be 0 and must not end up as a divisor; the factor is then 1, which
// leaves an interval unchanged when multiplied.
TEST(BalanceCarSprint, LeftwardIntervalFactorAndAnEmptySpitList) {
  EXPECT_FLOAT_EQ(BalanceCar::LeftwardIntervalFactor(0, 4), 0.3f);
  EXPECT_FLOAT_EQ(BalanceCar::LeftwardIntervalFactor(2, 7), 0.5f);
  EXPECT_FLOAT_EQ(BalanceCar::LeftwardIntervalFactor(3, 0), 1);  // a day without spits
}

class VehicleKindsTest : public KindFixture {};

TEST_F(VehicleKindsTest, ABalanceCarKickedDuringASprintIsNotResetByItsEnd) {
  auto* car = Spawn<BalanceCar>("entities/BalanceCar", -8, VectorEvent::Behind);
  ASSERT_NE(car, nullptr);
  Frames(1);
  // The start of a sprint is a point on the engine clock. Moving it just into the past makes the
  // sprint due at once, without waiting for the car's own interval.
  car->sprintTime = engine.time().time() - 0.01;  // the next frame sprints
  Frames(1);
  ASSERT_TRUE(car->isSprint);
  EXPECT_FLOAT_EQ(car->speed(), car->sprintSpeed);
  EXPECT_TRUE(car->carBoyAnimator.Get()->GetBool("IsSprinting"));
  car->Hit(hitter, false, true);
  Seconds(0.9);  // past the sprint's end (the car is removed 1 s after the kick)
  EXPECT_EQ(car->carState, CarState::KickOff);
  EXPECT_FLOAT_EQ(car->speed(), 0);
  // The flag still being set shows that the end of the sprint was never handled for the kicked
  // car. Handling it would clear the flag and restore defaultSpeed, as the next test shows, and
  // the kicked car would drive on.
  EXPECT_TRUE(car->isSprint);
}

TEST_F(VehicleKindsTest, ASprintEndsAfterItsLengthAndTheCarGoesBackToItsSpeed) {
  auto* car = Spawn<BalanceCar>("entities/BalanceCar", -8, VectorEvent::Behind);
  Frames(1);
  car->sprintTime = engine.time().time() - 0.01;
  Frames(1);
  ASSERT_TRUE(car->isSprint);
  // From behind: R = sprintSpeed - 1.5, B = curSpeed - 3 with curSpeed = sprintSpeed at speed level 0.
  const float length = car->sprintDuration * (car->sprintSpeed - 1.5f) / (car->sprintSpeed - 3);
  // The wait has to follow the stretched length, not sprintDuration. With a sprintSpeed of 6, for
  // example, the ratio is 4.5 / 3, so the sprint lasts 1.5 times sprintDuration; the extra 0.1 s
  // covers frame rounding.
  Seconds(length + 0.1);
  EXPECT_FALSE(car->isSprint);
  EXPECT_FLOAT_EQ(car->speed(), car->defaultSpeed);
}

TEST_F(VehicleKindsTest, TractorKicksTakeTheHeadFirstAndABombTakesBoth) {
  struct Row {
    const char* what;
    bool bomb;
    int kicks;
    bool headOff, tailOff;
  };
  const Row rows[] = {
      {"one kick on both", false, 1, true, false},
      {"a second kick", false, 2, true, true},
      {"a bomb", true, 1, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    GameObject* g = engine.Instantiate("entities/TractorCar");
    ASSERT_NE(g, nullptr);
    Wire(*g);
    auto* head = g->transform().Find("Head")->gameObject().GetComponent<TractorCar>();
    auto* tail = g->transform().Find("Tail")->gameObject().GetComponent<TractorCar>();
    ASSERT_TRUE(head && tail);
    Frames(1);
    // Both answers are taken before the first Hit. If the tail were asked after the head had been
    // hit, it could count as free already and a single kick would take both. A bomb takes both
    // because CanDestory(true) accepts the tail while the head is still on.
    for (int k = 0; k < r.kicks; ++k) {
      // A kick gathers its targets before it hits any of them.
      const bool takeHead = head->CanDestory(r.bomb), takeTail = tail->CanDestory(r.bomb);
      if (takeHead) head->Hit(hitter, r.bomb, true);
      if (takeTail) tail->Hit(hitter, r.bomb, true);
      Frames(3);
    }
    EXPECT_EQ(head->carState == CarState::KickOff, r.headOff);
    EXPECT_EQ(tail->carState == CarState::KickOff, r.tailOff);
    // The first plain kick leaves its mark on the tail's animator although the head took the hit.
    // The bomb row is left out because there the tail is hit directly.
    if (r.headOff && !r.bomb) {
      EXPECT_TRUE(tail->tractorAnimator.Get()->GetBool("FirstHit"));
    }
    engine.DestroyImmediate(g);
  }
}

TEST_F(VehicleKindsTest, ATailWithoutItsHeadCanBeKicked) {
  GameObject* g = engine.Instantiate("entities/TractorCar");
  Wire(*g);
  auto* tail = g->transform().Find("Tail")->gameObject().GetComponent<TractorCar>();
  // The head is destroyed before a frame is stepped, so the tail has to cope with a missing
  // partner from its first frame on.
  engine.DestroyImmediate(&g->transform().Find("Head")->gameObject());
  Frames(1);
  EXPECT_TRUE(tail->CanDestory(false));
}

TEST_F(VehicleKindsTest, AParkedScooterLeavesOrStaysByItsIdleRate) {
  struct Row {
    float idleRate;
    bool leaves;
  };
  for (const Row r : {Row{1, false}, Row{0, true}}) {
    SCOPED_TRACE(r.idleRate);
    // Both rates are set before the spawn, because the choice is already visible in staysParked
    // one frame later. The values 0 and 1 are the ends of the range and make the outcome certain.
    config->takeawayIdleRate = r.idleRate;
    config->leftCarRate = 0;  // it rides off to the left, towards the father
    auto* scooter = Spawn<TakeawayCarControl>("entities/TakewayCarIdle", 30);
    ASSERT_NE(scooter, nullptr);
    Frames(1);
    ASSERT_EQ(scooter->carState, CarState::Hide);
    EXPECT_EQ(scooter->staysParked, !r.leaves);
    // The father walks up to it at 3 units/s.
    for (int i = 0; i < 60 * 6; ++i) {
      father->transform().SetPosition({father->transform().position().x + 3.0f / 60, 0, 0});
      Frames(1);
    }
    EXPECT_EQ(scooter->carState == CarState::Normal, r.leaves);
    EXPECT_EQ(scooter->canDestory, r.leaves);
    EXPECT_EQ(scooter->speed() > 0, r.leaves);
    engine.DestroyImmediate(&scooter->gameObject());
    father->transform().SetPosition({0, 0, 0});
  }
}

TEST_F(VehicleKindsTest, AScooterWhoseFatherStandsRetriesInsteadOfDividingByHisSpeed) {
  config->takeawayIdleRate = 0;
  config->leftCarRate = 1;  // rides off to the right, away from the father
  // The speed is zero before the scooter exists, so its first timing of the ride already meets a
  // father who stands.
  father->speed = 0;
  father->transform().SetPosition({40, 0, 0});  // already past its safe distance
  auto* scooter = Spawn<TakeawayCarControl>("entities/TakewayCarIdle", 30);
  Frames(1);
  EXPECT_EQ(scooter->targetMoveDirect, DirectEnum::Right);
  // One retry interval has passed by now. Being in "Order" shows that the scooter keeps asking and
  // has not ridden off on an endless or broken time.
  Seconds(TakeawayCarControl::kOrderRetry + 0.05);
  EXPECT_EQ(StateOf(*scooter), "Order");
}

TEST_F(VehicleKindsTest, AParkedTruckOpensOnlyForARunningFather) {
  struct Row {
    FatherActionEnum action;
    bool opens;
  };
  for (const Row r :
       {Row{FatherActionEnum::Spit, false}, Row{FatherActionEnum::Drop, false}, Row{FatherActionEnum::Run, true}}) {
    SCOPED_TRACE(static_cast<int>(r.action));
    action = r.action;
    auto* truck = Spawn<WaterCarControler>("entities/WaterCarIdle", 10);
    Frames(1);
    ASSERT_EQ(truck->waterState, WaterCarState::Wait);
    // Just 0.1 past the threshold is enough to open the truck, so the father's action alone
    // decides the result. The threshold is read after the first frame, when the truck is already
    // waiting.
    father->transform().SetPosition({truck->idleToOpenFatherTargetX + 0.1f, 0, 0});
    Frames(2);
    EXPECT_EQ(truck->waterState == WaterCarState::Shot, r.opens);
    // The load is filled at the opening: a truck that stays shut holds 0 buckets, not a full load
    // waiting for later.
    EXPECT_EQ(truck->residueBucketNum, r.opens ? truck->dropBucketNum : 0);
    engine.DestroyImmediate(&truck->gameObject());
    father->transform().SetPosition({0, 0, 0});
  }
}

TEST_F(VehicleKindsTest, AThrowWhileTheFatherSpitsEmptiesTheTruck) {
  auto* truck = Spawn<WaterCarControler>("entities/WaterCarIdle", 10);
  Frames(1);
  father->transform().SetPosition({truck->idleToOpenFatherTargetX + 0.1f, 0, 0});
  Frames(2);
  ASSERT_EQ(truck->waterState, WaterCarState::Shot);
  // The action changes only after the truck has opened, since a spitting father would have kept it
  // shut. The case under test is the throw that comes due after openTime.
  action = FatherActionEnum::Spit;
  Seconds(truck->animationStatus.Get()->openTime + 0.1);
  EXPECT_EQ(truck->residueBucketNum, 0);
  EXPECT_FALSE(truck->animationStatus.Get()->GetBool("DropBucket"));
}

TEST_F(VehicleKindsTest, AnOpenTruckThrowsItsBucketsThatRollTowardsTheFather) {
  auto* truck = Spawn<WaterCarControler>("entities/WaterCarIdle", 10);
  Frames(1);
  father->transform().SetPosition({truck->idleToOpenFatherTargetX + 0.1f, 0, 0});
  Seconds(6);
  EXPECT_EQ(truck->residueBucketNum, 0);
  auto buckets = engine.FindObjectsOfType<BucketBullet>();
  // The thrown buckets are counted in the scene, so the 6 s must be long enough for the last throw
  // and short enough that no bucket has been removed yet.
  EXPECT_EQ(static_cast<int>(buckets.size()), truck->dropBucketNum);
  for (auto* b : buckets) EXPECT_EQ(b->moveDirect(), DirectEnum::Right) << "a left-facing truck throws rightwards";
}

TEST_F(VehicleKindsTest, AMovingTruckLivesPastItsFirstFrameAndGoesWhenTheSprintStarts) {
  // The generator puts a front entity at the right spawn point (half width + 5) minus its
  // creation x.
  const float createdX = 1;  // the template's
  const float w = GameEventMgr::CarEventModule::kDefaultHalfScreenWidth;
  auto* truck = Spawn<WaterCarControler>("entities/WaterCar", w + 5 - createdX);
  // The handle reads as null once the object is destroyed. The raw truck pointer would dangle
  // after the sprint starts, so it is not touched after that point.
  auto handle = truck->gameObject().GetHandle();
  Frames(3);
  ASSERT_NE(handle.Get(), nullptr);
  EXPECT_EQ(truck->moveDirect(), DirectEnum::Right);
  EXPECT_EQ(truck->waterState, WaterCarState::ForwardShow);
  // The state is set by hand to skip the rest of the entrance; the removal is tested on a truck
  // that is already driving.
  truck->waterState = WaterCarState::Forward;
  modes->SetGameMode(GameModeEnum::Sprint);
  Frames(2);
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(VehicleKindsTest, ABucketRollsByTheDistanceItCovers) {
  for (VectorEvent side : {VectorEvent::Front, VectorEvent::Behind}) {
    SCOPED_TRACE(static_cast<int>(side));
    auto* bucket = Spawn<BucketBullet>("entities/WaterBucket", side == VectorEvent::Front ? 8.0f : -8.0f, side);
    Frames(1);
    SpriteRenderer* img = bucket->curImg.Get();
    ASSERT_NE(img, nullptr);
    // A wheel turns 360 degrees over one circumference, pi times its width. A sprite 2 units wide
    // would turn 360 / 6.283, about 57.3 degrees, for each unit covered.
    EXPECT_NEAR(bucket->speedToAngle, 360.0f / (img->LocalSize().x * 3.14159265f), 1e-3);
    const float x0 = bucket->transform().position().x, r0 = img->transform().localRotation();
    Frames(30);
    const float dx = bucket->transform().position().x - x0;
    ASSERT_NE(dx, 0);
    // The sign makes the local angle fall in both directions: rolling left, dx = -0.5 with s = 1,
    // and rolling right, dx = 0.5 with s = -1, both give -0.5 * speedToAngle.
    const float s = bucket->moveDirect() == DirectEnum::Left ? 1.0f : -1.0f;
    EXPECT_NEAR(img->transform().localRotation() - r0, dx * s * bucket->speedToAngle, 1e-2);
    engine.DestroyImmediate(&bucket->gameObject());
  }
}

}  // namespace
}  // namespace hw::test
