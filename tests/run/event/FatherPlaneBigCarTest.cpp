/*
 * Checks the father, plane and big car modules through the fixture, mostly by writing the inputs
 * they read (distance, spit count, speed level, game mode) and then calling a module directly or
 * stepping frames. Several tests overwrite the next scheduled event to put it at a known time. The
 * forbid timestamps on the manager are the shared state here: father events and big cars write
 * them, and car releases have to respect them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "run/event/BigCarEventModule.h"
#include "run/event/DadEventModule.h"
#include "run/event/PlaneEventModule.h"
#include "tests/run/event/EventFixture.h"

namespace hw::test {
namespace {

class FatherEventTest : public EventFixture {};

TEST_F(FatherEventTest, IntervalForSpeedLevelsZeroToSeven) {
  Play();
  // Level n takes 2/n off the previous interval: 9 - 2 = 7, 7 - 1 = 6, 6 - 0.667 = 5.333. Level 7
  // would give 4.1 - 0.286 = 3.814, so the floor of 4 takes over.
  const float expected[] = {9, 7, 6, 5.3333333f, 4.8333333f, 4.4333333f, 4.1f, 4};
  for (int level = 0; level <= 7; ++level) {
    run->SetSpeedLevel(level);
    EXPECT_NEAR(dad().dadEventInterval, expected[level], 1e-4) << level;
  }
  run->SetSpeedLevel(12);
  EXPECT_FLOAT_EQ(dad().dadEventInterval, 4);
}

TEST_F(FatherEventTest, FirstFatherEventComesNineToTwelveSecondsIn) {
  Play();
  // The first father event is scheduled by the loop, so one frame has to run before it can be
  // read.
  Frames(1);
  ASSERT_TRUE(dad().nextDadEvent.has_value());
  const double wait = dad().nextDadEvent->beginTime - now();
  // The wait is the level-zero interval of 9 plus a random part of up to 2.97.
  EXPECT_GE(wait, 9 - 1e-6);
  EXPECT_LE(wait, 11.97 + 1e-6);
}

TEST_F(FatherEventTest, SpitListAgainstTheSpitCount) {
  run->config->spitlist = {SpitInfo(30), SpitInfo(80)};
  Build();
  run->onStartLevelEvent.Raise();
  // The spit count picks the list entry: with 0 spits the distance is held against 30, with 1
  // against 80, and with 2 the list is used up and no spit is due at any distance.
  status->sumDistance = 29;
  EXPECT_FALSE(dad().SpitDue());
  status->sumDistance = 30;
  EXPECT_TRUE(dad().SpitDue());
  status->spitCount = 1;
  EXPECT_FALSE(dad().SpitDue());
  status->sumDistance = 80;
  EXPECT_TRUE(dad().SpitDue());
  status->spitCount = 2;
  EXPECT_FALSE(dad().SpitDue());
}

TEST_F(FatherEventTest, DropSwitchAndDropList) {
  Build();
  run->onStartLevelEvent.Raise();
  // Repeated so that a None turning up for only some of the results would be likely to show.
  for (int i = 0; i < 20; ++i) EXPECT_NE(dad().calculateDadEvent(true), DadEvent::None);
  run->config->dropEventSwitch = false;
  EXPECT_EQ(dad().calculateDadEvent(true), DadEvent::None);
  run->config->dropEventSwitch = true;
  // With an entry of 50 in the list, a distance of 10 yields no event and a distance of exactly 50
  // does.
  run->config->dropList = {SpitInfo(50)};
  status->sumDistance = 10;
  EXPECT_EQ(dad().calculateDadEvent(true), DadEvent::None);
  status->sumDistance = 50;
  EXPECT_NE(dad().calculateDadEvent(true), DadEvent::None);
}

TEST_F(FatherEventTest, DropProtectionWindow) {
  run->config->dropProtectTime = 2;
  run->config->predropProtectTime = 1;
  Build();
  run->onStartLevelEvent.Raise();
  mgr->OnSwitch();
  // The drop is 3 s away and its window opens 1 s before it, so the first call leaves the
  // timestamp at -1, meaning no window. After 2.1 s only 0.9 s remain, and the second call forbids
  // cars until 2 s past the drop.
  dad().nextDadEvent = OccurDadEvent(now() + 3, DadEvent::FrontDrop);
  dad().DropProtection();
  EXPECT_EQ(mgr->forbidCarEventTimestamp, -1);
  const double begin = dad().nextDadEvent->beginTime;
  Seconds(2.1);
  dad().DropProtection();
  EXPECT_DOUBLE_EQ(mgr->forbidCarEventTimestamp, begin + 2);
}

// A car from behind early in a caught spit would hit the standing father while the catch
// holds the child: from prespitProtectTime before a spit to spitProtectTime after it, none comes.
TEST_F(FatherEventTest, ACarDueHalfASecondIntoASpitIsHeldBack) {
  run->config->spitlist = {SpitInfo(0)};
  run->config->prespitProtectTime = 1;
  run->config->spitProtectTime = 4.5f;
  Play();
  // This frame lets the father module schedule its own first event, which is then replaced by the
  // spit below.
  Frames(1);
  const double spit = now() + 2;
  dad().nextDadEvent = OccurDadEvent(spit, DadEvent::Spit);
  // Due at +0.5 s, well inside the forbidden span from -1 s to +4.5 s around the spit.
  cars().nextCarEvent = OccurCarEvent(spit + 0.5, VectorEvent::Behind, CarType::Car);
  Seconds(8);
  // Without a spit that really reached the father, the window check below would prove nothing.
  ASSERT_FALSE(father->received.empty());
  EXPECT_EQ(father->received[0].dadEvent, DadEvent::Spit);
  bool after = false;
  for (const Release& r : releases) {
    EXPECT_FALSE(r.time > spit - 1 + 1e-3 && r.time < spit + 4.5 - 1e-3) << "a car at " << r.time - spit;
    // The 8 s run ends about 1.5 s after the window closes (2 + 4.5 = 6.5), which leaves time for
    // a car to appear and shows that cars are held back, not stopped for good.
    after = after || r.time >= spit + 4.5 - 1e-3;
  }
  EXPECT_TRUE(after) << "cars come again once the spit is over";
}

TEST_F(FatherEventTest, DroppedDuringSprintAndBeforeASwitchOffPoint) {
  Play();
  mode->SetGameMode(GameModeEnum::Sprint);
  dad().notifyDadEvent(OccurDadEvent(now(), DadEvent::FrontDrop));
  EXPECT_TRUE(father->received.empty());
  mode->SetGameMode(GameModeEnum::Normal);
  // Five seconds of walking ahead of him: near enough to refuse a drop, while the spit further
  // down still goes through.
  mgr->forbidCarPosX = father->PositionX() + father->CurrentSpeed() * 5;
  dad().notifyDadEvent(OccurDadEvent(now(), DadEvent::BehindDrop));
  EXPECT_TRUE(father->received.empty());
  dad().notifyDadEvent(OccurDadEvent(now(), DadEvent::Spit));
  ASSERT_EQ(father->received.size(), 1u);
  EXPECT_EQ(father->received[0].dadEvent, DadEvent::Spit);
}

TEST_F(FatherEventTest, PlaneItemRanges) {
  const GameEventConfig c;
  struct Case {
    int r;
    DroppedItemType item;
  };
  // The draws sit on the edges of the ranges: 0 gives Mimi, 1 to 50 Libao and 51 to 99 SB.
  for (const Case& k : {Case{0, DroppedItemType::Mimi}, Case{1, DroppedItemType::Libao},
                        Case{50, DroppedItemType::Libao}, Case{51, DroppedItemType::SB}, Case{99, DroppedItemType::SB}})
    EXPECT_EQ(GameEventMgr::PlaneEventModule::ItemForDraw(c, k.r), k.item) << k.r;
}

TEST_F(FatherEventTest, PlaneWaitsForTheFunctionAndTheDistance) {
  Play();
  // He stands still so that walking does not disturb the distances set by hand.
  father->walking = false;
  status->sumDistance = 100;
  Seconds(1);
  EXPECT_EQ(planes, 0);
  progress->functions.insert(GameProgressFunctionEnum::Plane);
  // The function is open from here on, so only the distance holds the plane back: 35 is too short
  // and 36 is enough.
  status->sumDistance = 35;
  Seconds(1);
  EXPECT_EQ(planes, 0);
  status->sumDistance = 36;
  Frames(1);
  EXPECT_EQ(planes, 1);
}

TEST_F(FatherEventTest, PlaneImmediatelyIgnoresTheUnlock) {
  Play();
  // The progress has no Plane function in this test, so the ordinary schedule would create none.
  GameObject* plane = mgr->occurPlaneImmediately();
  EXPECT_NE(plane, nullptr);
  EXPECT_EQ(planes, 1);
}

TEST_F(FatherEventTest, APlaneThatCannotFlyIsRemovedWithItsItemAndWarnsOnce) {
  planesFly = false;
  int items = 0;
  for (const std::string& item : pool->items)
    engine.RegisterPrefab(item, [&](GameObject& g) {
      ++items;
      g.SetName("TestItem");
    });
  Play();
  int warnings = log::WarningCount();
  EXPECT_EQ(mgr->occurPlaneImmediately(), nullptr);
  EXPECT_EQ(mgr->occurPlaneImmediately(), nullptr);
  // Both calls fail and create a plane and an item each, yet only the first one warns.
  EXPECT_EQ(log::WarningCount() - warnings, 1);
  EXPECT_EQ(planes, 2);
  EXPECT_EQ(items, 2);
  // The removal is complete only after a frame, so the search for leftovers waits for it.
  Frames(1);
  EXPECT_EQ(engine.Find("TestItem"), nullptr) << "the item went with its plane";
  EXPECT_EQ(engine.Find("Skeleton"), nullptr) << "the plane is gone";
}

TEST_F(FatherEventTest, BigCarScheduleAndWindows) {
  run->config->bigCarEventSwitch = true;
  run->rooms = 7;
  Play();
  father->walking = false;
  Frames(1);
  ASSERT_TRUE(mgr->nextBigCarEvent().has_value());
  const double first = mgr->nextBigCarEvent()->beginTime;
  EXPECT_NEAR(first - now(), 20, 0.05);
  EXPECT_EQ(mgr->nextBigCarEvent()->carType, CarType::ElectictTruck);
  int raised = 0;
  auto c = mgr->onTriggerBigCarEvent.Subscribe([&](GameObject&) { ++raised; });
  // Before the big car: no car for bigCarProtectTime, no father event for the father window,
  // both until a second after it comes.
  const double protect = run->config->bigCarProtectTime;
  ASSERT_GT(protect, 0);
  // Stops 0.1 s before the protection window opens; the 0.2 s step further down then crosses its
  // edge, so the timestamps are seen on both sides of it.
  Seconds(first - protect - now() - 0.1);
  EXPECT_LT(mgr->forbidCarEventTimestamp, first);
  const std::size_t carsBefore = releases.size();
  Seconds(0.2);
  EXPECT_DOUBLE_EQ(mgr->forbidCarEventTimestamp, first + 1);
  EXPECT_DOUBLE_EQ(mgr->forbidDadEventTimestamp, first + 1);
  // Ends just short of the big car's arrival, so the count covers nearly the whole window before
  // it.
  Seconds(first - now() - 0.05);
  EXPECT_EQ(releases.size(), carsBefore) << "no car inside the big car's window";
  Seconds(first + 0.1 - now());
  EXPECT_EQ(raised, 1);
  const double gap = mgr->nextBigCarEvent()->beginTime - first;
  EXPECT_GE(gap, 60);
  EXPECT_LE(gap, 79);
  // The callback refers to a local counter and must not outlive it.
  c.Disconnect();
}

TEST_F(FatherEventTest, NoBigCarNearTheLevelEnd) {
  run->config->bigCarEventSwitch = true;
  run->rooms = 7;
  Play();
  father->walking = false;
  // The schedule test has the same switch and room count and gets a big car after one frame, so
  // this distance is what suppresses it here.
  status->levelDistance = 255.5f;
  Frames(2);
  EXPECT_FALSE(mgr->nextBigCarEvent().has_value());
}

}  // namespace
}  // namespace hw::test
