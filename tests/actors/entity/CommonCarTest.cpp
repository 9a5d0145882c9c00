/*
 * Covers the life of an ordinary car: how fast it drives, when it is removed, what a hit does and
 * how many bottle caps fall. The speed rule is tested first as a pure function with its inverse,
 * then on cars that move in the engine. The later tests build cars with MakeCar, let frames or
 * seconds pass and call Hit, whose second argument marks a bomb and whose third asks for the death
 * animation. Sounds, kick counts and caps are read from the fixture's shared objects, so tests
 * that produce several compare differences or totals with care.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/actors/entity/EntityFixture.h"

namespace hw::test {
namespace {

// ---- the speed rule

struct SpeedRow {
  // The speed written for the car before the rule is applied; expected is what the car effectively
  // drives at.
  float base;
  float a;  // level speed addition
  float fatherSpeed;
  DirectEnum direction;
  float expected;
};

TEST(CarSpeedRule, TableOfBothSidesAndAStandingFather) {
  // From the front, the father's base speed is subtracted, not his present one: with him at 5,
  // base 4 and addition 2 give 4 - 3 + 4 = 5. From behind, his speed matters only in whether he
  // walks at all: at 0 or below, the base speed comes back unchanged and even the addition is
  // dropped.
  const SpeedRow rows[] = {
      {0, 2, 3, DirectEnum::Right, 0},                                   // a block stays
      {-1, 2, 3, DirectEnum::Left, 0},                                   // no negative base speed
      {4, 0, 3, DirectEnum::Right, 4},                                   // from behind at speed level 0
      {4, 2, 3, DirectEnum::Right, 7},                                   // + 1.5 A
      {4, 0, 3, DirectEnum::Left, 1},                                    // closing speed 4 on a father at 3
      {4, 2, 5, DirectEnum::Left, 5},                                    // - 3 + 2 A
      {2, 0, 3, DirectEnum::Left, -1},                                   // a slow one from the front stands
      {3, 0, 3, DirectEnum::Left, 0},   {4, 2, 0, DirectEnum::Left, 4},  // the father stands: plain base speed
      {4, 2, -1, DirectEnum::Right, 4},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.base << " A=" << r.a << " father=" << r.fatherSpeed
                                    << " dir=" << static_cast<int>(r.direction));
    EXPECT_FLOAT_EQ(
        CommonCar::fetchCarSpeedByBaseSpeed(r.base, r.a, CommonCar::kFatherOriginSpeed, r.fatherSpeed, r.direction),
        r.expected);
  }
}

TEST(CarSpeedRule, TheInverseGivesBackTheBaseSpeed) {
  const float bases[] = {0.5f, 2, 4, 7.5f};
  const float additions[] = {0, 0.3f, 2};
  const float fatherSpeeds[] = {0, 3, 4.2f};
  const float fatherBases[] = {3, 2.5f};
  for (float base : bases)
    for (float a : additions)
      for (float fs : fatherSpeeds)
        for (float fb : fatherBases)
          for (DirectEnum d : {DirectEnum::Left, DirectEnum::Right}) {
            // For example, base 4 with addition 2 from behind a father at 3 becomes 7, and the
            // inverse has to turn 7 back into 4.
            float v = CommonCar::fetchCarSpeedByBaseSpeed(base, a, fb, fs, d);
            if (v <= 0) continue;  // a standing result has no single base speed
            SCOPED_TRACE(testing::Message()
                         << base << " " << a << " " << fs << " " << fb << " " << static_cast<int>(d));
            // The tolerance allows for float rounding on the way there and back.
            EXPECT_NEAR(CommonCar::fetchCarBaseSpeedBySpeed(v, a, fb, fs, d), base, 1e-5f);
          }
}

class CommonCarTest : public EntityFixture {};

TEST_F(CommonCarTest, ASlowEntityFromTheFrontStandsWhereItWasPlaced) {
  CommonCar* car = MakeCar(10, DirectEnum::Left, 2);
  Frames(30);
  // Base 2 from the front gives 2 - 3 = -1. A negative speed has to count as standing; if it were
  // applied as it is, the car would drive backwards.
  EXPECT_FLOAT_EQ(car->curSpeed(), -1);
  EXPECT_FLOAT_EQ(car->transform().position().x, 10);
}

TEST_F(CommonCarTest, EntitiesMoveAlongTheirFacingAtTheirEffectiveSpeed) {
  CommonCar* behind = MakeCar(-10, DirectEnum::Right, 4);
  CommonCar* front = MakeCar(10, DirectEnum::Left, 5);
  // The first frame starts the cars, so the positions are read after it and the distance covers
  // only full frames of driving.
  Frames(1);  // first start
  float b0 = behind->transform().position().x, f0 = front->transform().position().x;
  Frames(60);
  // Sixty frames make one second. The car behind keeps its 4, while the one in front drives 5 - 3
  // = 2 to the left, hence -2.
  EXPECT_NEAR(behind->transform().position().x - b0, 4, 1e-3);
  EXPECT_NEAR(front->transform().position().x - f0, -2, 1e-3);
}

TEST_F(CommonCarTest, MadeWhileTheFatherStandsItKeepsItsBaseSpeedAfterHeWalksOn) {
  father->speed = 0;
  CommonCar* car = MakeCar(10, DirectEnum::Left, 2);
  Frames(1);
  EXPECT_FLOAT_EQ(car->curSpeed(), 2);
  // The rule is applied when a speed is set and not on every frame, so a father who starts walking
  // later does not change the car.
  father->speed = 3;
  Frames(10);
  EXPECT_FLOAT_EQ(car->curSpeed(), 2);
  car->SetSpeed(2);  // a written speed applies the rule again
  EXPECT_FLOAT_EQ(car->curSpeed(), -1);
}

// ---- removal

TEST_F(CommonCarTest, FarFromTheFatherAnEntityGoesInTheSameFrameWhateverItsState) {
  // The two cars bracket the removal distance, which lies between 49.9 and 50.5. Handles are used
  // because the far car is gone after one frame.
  Handle<GameObject> near = MakeCar(-49.9f, DirectEnum::Right, 0)->gameObject().GetHandle();
  Handle<GameObject> far = MakeCar(-50.5f, DirectEnum::Right, 0)->gameObject().GetHandle();
  CommonCar* hit = MakeCar(0, DirectEnum::Right, 0);
  // This flag exempts the car from removal after a hit, so that only the distance can remove it
  // below.
  hit->isKickRetainObject = true;
  Handle<GameObject> hitObject = hit->gameObject().GetHandle();
  Frames(1);
  EXPECT_TRUE(near);
  EXPECT_FALSE(far);

  hit->Hit(hitter, false, true);
  Seconds(3);
  EXPECT_TRUE(hitObject);  // kept after the hit
  hit->transform().SetPosition({50.5f, 0, 0});
  Frames(1);
  EXPECT_FALSE(hitObject);
}

TEST_F(CommonCarTest, AHitEntityIsRemovedOneSecondLater) {
  Handle<GameObject> g = MakeCar(5, DirectEnum::Right, 0)->gameObject().GetHandle();
  Frames(1);
  g->GetComponent<CommonCar>()->Hit(hitter, false, true);
  // The checks at 0.9 and 1.1 seconds bracket the one second delay.
  Seconds(0.9);
  EXPECT_TRUE(g);
  Seconds(0.2);
  EXPECT_FALSE(g);
}

// ---- the hit

TEST_F(CommonCarTest, AHitCountsOnceStopsTheEntityAndHidesItsShadow) {
  CommonCar* car = MakeCar(3, DirectEnum::Right, 4);
  Frames(1);
  int destroyed = 0;
  auto c = car->onCarDestroyed.Subscribe([&] { ++destroyed; });
  car->Hit(hitter, false, true);
  // A second hit, even by a bomb, must not raise the event, the kick count or the sound again.
  car->Hit(hitter, true, true);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(stats->kickCount(), 1);
  EXPECT_EQ(Posts("PLAY_KICK_CAR_SOUND"), 1);
  EXPECT_TRUE(car->hasDeath());
  EXPECT_FLOAT_EQ(car->speed(), 0);
  EXPECT_FLOAT_EQ(car->curSpeed(), 0);
  EXPECT_FALSE(car->transform().Find("Shadow")->gameObject().activeSelf());
  car->SetSpeed(5);  // a KickOff entity never gets a speed again
  EXPECT_FLOAT_EQ(car->curSpeed(), 0);
}

TEST_F(CommonCarTest, TheWarningSoundsOnceWhenItComesNearAndNeverAfterAHit) {
  // It is at -9.5 after half a second, still too far, and at -2 after two seconds, so the warning
  // falls between the two checks.
  CommonCar* car = MakeCar(-12, DirectEnum::Right, 5);  // within range after 1.1 s
  CommonCar* kicked = MakeCar(8, DirectEnum::Right, 0);
  Frames(1);
  // Without this flag the hit car would be removed after a second, and its silence near the father
  // would prove nothing.
  kicked->isKickRetainObject = true;
  kicked->transform().SetPosition({20, 0, 0});
  kicked->Hit(hitter, false, false);
  // Back within warning range, but already hit, so it has to stay silent.
  kicked->transform().SetPosition({1, 0, 0});
  Seconds(0.5);
  EXPECT_EQ(Posts("PLAY_CAR_VOCIE"), 0);
  Seconds(1.5);
  EXPECT_EQ(Posts("PLAY_CAR_VOCIE"), 1);
  EXPECT_TRUE(car->isPlayVoice());
  Seconds(0.3);  // still within range
  EXPECT_EQ(Posts("PLAY_CAR_VOCIE"), 1);
}

// One case of the turning rule; turned tells whether the car should end up facing the other way
// from where it started.
struct FacingRow {
  float hitterX;
  DirectEnum hitterFacing;
  DirectEnum entityFacing;
  bool hasBoom;
  bool turned;
};

TEST_F(CommonCarTest, TheHitTurnsTheEntityToFaceTheHitter) {
  const FacingRow rows[] = {
      // a bomb: turn when the entity does not move towards the hitter's side
      {-2, DirectEnum::Right, DirectEnum::Right, true, true},  // hitter left, entity moves right
      {-2, DirectEnum::Right, DirectEnum::Left, true, false},
      {2, DirectEnum::Left, DirectEnum::Right, true, false},
      {2, DirectEnum::Left, DirectEnum::Left, true, true},
      // a kick: turn when both face the same way
      {-2, DirectEnum::Right, DirectEnum::Right, false, true},
      {-2, DirectEnum::Right, DirectEnum::Left, false, false},
      {2, DirectEnum::Left, DirectEnum::Left, false, true},
      {2, DirectEnum::Left, DirectEnum::Right, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.hitterX << " " << static_cast<int>(r.hitterFacing) << " "
                                    << static_cast<int>(r.entityFacing) << " boom=" << r.hasBoom);
    hitter->transform().SetPosition({r.hitterX, 0, 0});
    // The sign of the x scale is what gives the hitter his facing.
    hitter->transform().SetLocalScale({r.hitterFacing == DirectEnum::Right ? 1.0f : -1.0f, 1, 1});
    CommonCar* car = MakeCar(0, r.entityFacing, 0);
    // The death animation is asked for in every row, since without it the car is not turned at
    // all.
    car->Hit(hitter, r.hasBoom, true);
    EXPECT_EQ(car->moveDirect() != r.entityFacing, r.turned);
  }
}

TEST_F(CommonCarTest, WithoutADeathAnimationTheEntityIsNotTurned) {
  CommonCar* car = MakeCar(0, DirectEnum::Right, 0);
  hitter->transform().SetPosition({-2, 0, 0});
  // The last argument is false, so the car keeps its facing although the hitter stands behind it.
  car->Hit(hitter, false, false);
  EXPECT_EQ(car->moveDirect(), DirectEnum::Right);
}

TEST_F(CommonCarTest, DuringTheCartSprintAboutHalfTheHitEntitiesAreMirroredOnceMore) {
  modes->SetGameMode(GameModeEnum::Sprint);
  hitter->transform().SetPosition({-2, 0, 0});
  hitter->transform().SetLocalScale({1, 1, 1});
  int mirrored = 0;
  const int n = 200;
  for (int i = 0; i < n; ++i) {
    // A kick from a hitter facing right does not turn a car facing left, so a car that ends up
    // facing right can only come from the extra mirroring.
    CommonCar* car = MakeCar(0, DirectEnum::Left, 0);  // the facing rule keeps it
    car->Hit(hitter, false, true);
    if (car->moveDirect() == DirectEnum::Right) ++mirrored;
  }
  // With 200 cars the bounds are 70 and 130 around an expected 100. For an even chance the
  // standard deviation is about 7, so a false alarm is very unlikely. Multiplying before dividing
  // keeps the integer arithmetic exact.
  EXPECT_GT(mirrored, n * 35 / 100);
  EXPECT_LT(mirrored, n * 65 / 100);
}

// ---- caps

struct CapRow {
  // The inputs that decide the number of caps: the car's own worth, the buffs and whether a bomb
  // did it.
  int worth;
  float addBottleCap;
  bool doubleBottleCap;
  float boomExtra;
  bool hasBoom;
  std::size_t caps;
};

// Gives cars a worth through the field reader registered for CommonCar, in the way a value from a
// JSON document is read. Register in SetUp therefore has to run before CarWorth looks the type up.
class CommonCarCapsTest : public EntityFixture {
 protected:
  CommonCar* CarWorth(int worth) {
    CommonCar* car = MakeCar(4, DirectEnum::Right, 0);
    nlohmann::json doc = {{"worth", worth}};
    const auto* type = ComponentRegistry::Instance().Find("CommonCar");
    EXPECT_NE(type, nullptr);
    // A sink that drops deferred references; a plain number such as worth has none to resolve.
    struct NoRefs : ReferenceSink {
      void Defer(std::string, std::function<void(GameObject*)>) override {}
    } refs;
    std::string err;
    type->FindField("worth")->read(*car, doc["worth"], refs, err);
    return car;
  }
  void SetUp() override {
    EntityFixture::SetUp();
    CommonCar::Register();
  }
};

TEST_F(CommonCarCapsTest, CapsDropForTheWorthAndTheBuffsRoundingUp) {
  // The addition is summed and then rounded up: 2 + 0.5 gives 3, and even 0 + 0.2 gives 1.
  // Doubling turns 2 into 4, and the bomb's extra cap counts only when a bomb did the hit.
  const CapRow rows[] = {
      {2, 0.5f, false, 0, false, 3}, {0, 0, false, 0, false, 0}, {2, 0, false, 0, false, 2},
      {2, 0, true, 0, false, 4},     {1, 0, false, 1, true, 2},  {1, 0, false, 1, false, 1},
      {0, 0.2f, false, 0, false, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "worth " << r.worth << " add " << r.addBottleCap << " double "
                                    << r.doubleBottleCap << " boomExtra " << r.boomExtra << " boom " << r.hasBoom);
    buffs->addBottleCap = r.addBottleCap;
    buffs->doubleBottleCap = r.doubleBottleCap;
    buffs->boomExtraBottleCap = r.boomExtra;
    // Caps from earlier rows are still in the scene, so only the difference belongs to this row.
    std::size_t before = CapCount();
    CommonCar* car = CarWorth(r.worth);
    car->Hit(hitter, r.hasBoom, true);
    EXPECT_EQ(CapCount() - before, r.caps);
  }
}

TEST_F(CommonCarCapsTest, CapsAppearAtTheCoinHeightAroundTheEntity) {
  CommonCar* car = CarWorth(5);
  car->Hit(hitter, false, true);
  auto caps = engine.FindGameObjectsWithTag("Cap");
  ASSERT_EQ(caps.size(), 5u);
  for (auto* cap : caps) {
    EXPECT_FLOAT_EQ(cap->transform().position().y, 0.6f);
    // CarWorth places the car at x 4, so the caps have to lie within one unit of it.
    EXPECT_LE(std::fabs(cap->transform().position().x - 4), 1.0f);
  }
}

TEST_F(CommonCarCapsTest, NoCapsWhileTheSwitchIsOffAndNoneWithoutAFactory) {
  setting->bottleCapSwitch = false;
  CarWorth(3)->Hit(hitter, false, true);
  EXPECT_EQ(CapCount(), 0u);
  // The switch goes back on first, so that the missing pool alone explains why no caps fall the
  // second time.
  setting->bottleCapSwitch = true;
  engine.DestroyImmediate(&pool->gameObject());
  // The fixture's pointer is cleared together with the object, so that making the next car does
  // not use a destroyed pool.
  pool = nullptr;
  CarWorth(3)->Hit(hitter, false, true);
  EXPECT_EQ(CapCount(), 0u);
}

}  // namespace
}  // namespace hw::test
