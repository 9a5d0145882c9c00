/*
 * Runs the generator of road entities and checks how often it releases them, from which side and
 * of which kind. The tests set up the fake run, progress or father, start the level and step
 * frames while the fixture collects the releases. The pending record nextCarEvent says when the
 * next one is due; its delay comes from an interval that shrinks with speed level, multiplied by a
 * rhythm scale. The running record limits which kinds may be drawn next, and a sprint replaces the
 * usual rhythm.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "run/event/CarEventModule.h"
#include "tests/run/event/EventFixture.h"

namespace hw::test {
namespace {

class CarEventModuleTest : public EventFixture {};

TEST_F(CarEventModuleTest, IntervalBySpeedLevel) {
  run->config->baseCarEventInterval = 2;
  run->config->leastCarEventInterval = 1;
  Play();
  struct Case {
    int level;
    float interval;
  };
  // With a base of 2 the interval loses 0.2 per speed level: 2 - 3 * 0.2 = 1.4 at level 3. Level 7
  // would give 0.6, but the configured least value holds it at 1.
  for (const Case& c : {Case{0, 2}, Case{1, 1.8f}, Case{3, 1.4f}, Case{5, 1}, Case{7, 1}}) {
    run->SetSpeedLevel(c.level);
    EXPECT_NEAR(cars().carEventInterval, c.interval, 1e-5) << c.level;
  }
}

TEST_F(CarEventModuleTest, ReleaseDelayLiesWithinTheIntervalTimesTheScale) {
  run->config->randomMaxCarEventInterval = 2;
  run->SetSpeedLevel(5);
  Play();
  for (int i = 0; i < 40; ++i) {
    const double before = now();
    const std::size_t n = releases.size();
    while (releases.size() == n) Frames(1);
    if (i == 0) continue;
    // Read in the very frame of a release, when the record for the following one has just been
    // drawn, so the gap and the scale belong together.
    const double gap = cars().nextCarEvent->beginTime - now();
    const float scale = cars().carIntervalScale;
    EXPECT_GE(gap, 1.0 * scale - 1e-4);
    EXPECT_LE(gap, 2.98 * scale + 1e-4);
    (void)before;
  }
}

// The first release leaves the count at 5 with a scale of 1.5. From there the scale falls until it
// reaches 0.5 at 15, and the next step wraps the count to 0 and the scale back to 1.5, which makes
// waves of ever denser traffic.
TEST_F(CarEventModuleTest, RhythmForAnIntervalOfTwo) {
  run->config->baseCarEventInterval = 2;
  Play();
  Frames(1);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(cars().carSN, 5);
  EXPECT_FLOAT_EQ(cars().carIntervalScale, 1.5f);
  float last = 2;
  for (int sn = 6; sn <= 15; ++sn) {
    cars().calculateCarIntervalScale();
    EXPECT_EQ(cars().carSN, sn);
    EXPECT_LT(cars().carIntervalScale, last);
    last = cars().carIntervalScale;
  }
  EXPECT_NEAR(last, 0.5f, 1e-5);
  // Placed half a second ahead, to show that the wrap also pushes the father's pending event back
  // to a full second from now.
  dad().nextDadEvent = OccurDadEvent(now() + 0.5, DadEvent::FrontDrop);
  cars().calculateCarIntervalScale();
  EXPECT_EQ(cars().carSN, 0);
  EXPECT_FLOAT_EQ(cars().carIntervalScale, 1.5f);
  EXPECT_DOUBLE_EQ(dad().nextDadEvent->beginTime, now() + 1);
}

TEST_F(CarEventModuleTest, KindsComeOnlyFromUnlockedOnesAndFollowUnlocks) {
  Play();
  Seconds(40);
  ASSERT_GT(releases.size(), 10u);
  for (const Release& r : releases) EXPECT_TRUE(progress->cars.count(r.kind)) << EnumName(r.kind);

  progress->cars.insert(CarType::Monkey);
  // The set was changed in place, which nobody notices by itself. The event makes the module
  // rebuild its list of rates in force.
  progress->onUpdateCarTypeOrSceneEvent.Raise();
  std::set<CarType> inForce;
  for (const CarRate& rate : cars().curSceneCarRate) inForce.insert(rate.carType);
  EXPECT_EQ(inForce, (std::set<CarType>{CarType::Block, CarType::Car, CarType::Dog, CarType::Monkey}));
}

TEST_F(CarEventModuleTest, NoRateEntryReleasesNothing) {
  // Without a rate entry for the scene there is nothing to draw from, even though kinds are
  // unlocked.
  run->rates.reset();
  Play();
  Seconds(10);
  EXPECT_TRUE(releases.empty());
}

TEST_F(CarEventModuleTest, SprintKeepsCarsCloseFromTheFrontWithoutWaterTrucks) {
  progress->cars = {CarType::Car, CarType::Dog, CarType::WaterCar};
  Play();
  mode->SetGameMode(GameModeEnum::Sprint);
  Seconds(10);
  // Over 20 releases in 10 s means less than half a second between them on average.
  ASSERT_GT(releases.size(), 20u);
  for (const Release& r : releases) {
    EXPECT_NE(r.kind, CarType::WaterCar);
    EXPECT_EQ(r.object->GetComponent<FakeEntity>()->side, VectorEvent::Front);
  }
  EXPECT_LE(cars().nextCarEvent->beginTime - now(), 0.3 + 1e-6);
  // A sprint does not step through the rhythm, and -1 marks that, being outside the normal 0 to
  // 15.
  EXPECT_EQ(cars().carSN, -1);
}

// Each record is drawn 0.45 s ahead, but the sprint's pull-forward of the next frame brings
// it to 0.3 s after that frame: entities come from behind one pull apart.
TEST_F(CarEventModuleTest, SprintBeforeASwitchOffPointComesFromBehind) {
  Play();
  // He must stand still, or he would walk past the switch-off point one unit ahead during the
  // test.
  father->walking = false;
  mode->SetGameMode(GameModeEnum::Sprint);
  mgr->forbidCarPosX = father->PositionX() + 1;
  Frames(1);
  EXPECT_NEAR(cars().nextCarEvent->beginTime - now(), 0.45, 1e-5);
  Seconds(5);
  ASSERT_GT(releases.size(), 5u);
  for (std::size_t i = 1; i < releases.size(); ++i) {
    EXPECT_EQ(releases[i].object->GetComponent<FakeEntity>()->side, VectorEvent::Behind);
    // The spacing is 0.3 s plus one frame, about 0.317 s. Releases happen on whole frames, so one
    // frame either way is allowed.
    EXPECT_NEAR(releases[i].time - releases[i - 1].time, 0.3 + 1.0 / 60, 1.0 / 60 + 1e-6);
  }
}

TEST_F(CarEventModuleTest, Eligibility) {
  progress->cars = {CarType::Block, CarType::Car, CarType::Dog, CarType::Monkey, CarType::Ghost, CarType::WaterCar};
  run->rates = SceneDiffcultyInfo(SceneType::Night, 1,
                                  {{CarType::Plumber, 1},
                                   {CarType::Plumber2, 1},
                                   {CarType::Monkey, 1},
                                   {CarType::Car, 1},
                                   {CarType::Ghost, 1},
                                   {CarType::WaterCar, 1}});
  progress->cars = {CarType::Plumber, CarType::Plumber2, CarType::Monkey,
                    CarType::Car,     CarType::Ghost,    CarType::WaterCar};
  // Builds the manager and raises the start event without stepping frames, so the running records
  // set by hand below are not replaced between draws.
  Build();
  run->onStartLevelEvent.Raise();
  // Draws are random, so a kind counts as excluded when it is absent from many of them. With six
  // equal rates, a kind that is allowed would practically never be missing from 200.
  auto drawn = [this](int n, bool excludeIdle = false) {
    std::set<CarType> out;
    for (int i = 0; i < n; ++i) out.insert(cars().calculateCarType(excludeIdle));
    return out;
  };
  cars().runningCarEvent = OccurCarEvent(0, VectorEvent::Front, CarType::Monkey);
  EXPECT_FALSE(drawn(200).count(CarType::Monkey));
  cars().runningCarEvent = OccurCarEvent(0, VectorEvent::Front, CarType::Plumber);
  // The two plumber kinds count as one here: after either has run, the other is barred as well.
  auto afterPlumber = drawn(200);
  EXPECT_FALSE(afterPlumber.count(CarType::Plumber));
  EXPECT_FALSE(afterPlumber.count(CarType::Plumber2));
  EXPECT_TRUE(afterPlumber.count(CarType::Monkey));

  cars().runningCarEvent = OccurCarEvent(0, VectorEvent::Behind, CarType::Car);
  auto excluded = drawn(200, true);
  // Car is the running kind and is still drawn, so the bar on repeats does not cover it. Monkey,
  // both plumbers and the water truck drop out as idle.
  EXPECT_EQ(excluded, (std::set<CarType>{CarType::Car, CarType::Ghost}));
  father->alive = false;
  // A dead father narrows the choice to the same two kinds without the flag.
  EXPECT_EQ(drawn(200), (std::set<CarType>{CarType::Car, CarType::Ghost}));
  father->alive = true;

  mode->SetGameMode(GameModeEnum::Sprint);
  EXPECT_FALSE(drawn(200).count(CarType::WaterCar));
  mode->SetGameMode(GameModeEnum::Normal);

  run->config->ghostCountMax = 2;
  // Two reported ghosts reach the configured maximum of 2, so no further one may be drawn.
  for (int i = 0; i < 2; ++i) mgr->notifyCarEvent(OccurCarEvent(now(), VectorEvent::Behind, CarType::Ghost));
  EXPECT_FALSE(drawn(200).count(CarType::Ghost));

  // The father spits after an idle entity: nothing at all.
  dad().runningDadEvent = OccurDadEvent(now(), DadEvent::Spit);
  cars().runningCarEvent = OccurCarEvent(0, VectorEvent::Front, CarType::Monkey);
  EXPECT_EQ(drawn(50), (std::set<CarType>{CarType::None}));
}

TEST_F(CarEventModuleTest, QuarticEase) {
  EXPECT_FLOAT_EQ(GameEventMgr::CarEventModule::QuartInOut(0), 0);
  // Below the middle the curve is 8 * t^4, here 8 * 0.00390625 = 0.03125. At 0.5 it gives 0.5,
  // where the two halves meet.
  EXPECT_FLOAT_EQ(GameEventMgr::CarEventModule::QuartInOut(0.25f), 8 * std::pow(0.25f, 4));
  EXPECT_FLOAT_EQ(GameEventMgr::CarEventModule::QuartInOut(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(GameEventMgr::CarEventModule::QuartInOut(1), 1);
}

}  // namespace
}  // namespace hw::test
