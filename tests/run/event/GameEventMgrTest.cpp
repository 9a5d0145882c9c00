/*
 * Drives the GameEventMgr itself: when its loop may run, what holds cars and father events back,
 * how notifyCarEvent places an entity, and how tuning data is repaired at level start. The gate
 * tests step frames and look at releases, while the placement tests call notifyCarEvent directly
 * and so bypass the schedule. Level start may be raised more than once on the same manager; some
 * tests use that to initialise it again with a new config or to show that subscriptions do not
 * pile up.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "run/event/EventConfigCheck.h"
#include "run/event/GameEventMgr.h"
#include "tests/run/event/EventFixture.h"

namespace hw::test {
namespace {

class GameEventMgrTest : public EventFixture {};

TEST_F(GameEventMgrTest, LoopStaysIdleUntilTheLevelIsInitialised) {
  Build();
  mgr->OnSwitch();
  // A gate of -1 lets cars through at any distance, so the silence below can only come from the
  // missing level start.
  run->config->forbidCarDistance = -1;
  Seconds(5);
  EXPECT_FALSE(mgr->levelInitialised());
  EXPECT_TRUE(releases.empty());
  EXPECT_TRUE(father->received.empty());
  EXPECT_FALSE(cars().nextCarEvent.has_value());

  run->onStartLevelEvent.Raise();
  Frames(1);
  EXPECT_TRUE(mgr->levelInitialised());
  ASSERT_EQ(releases.size(), 1u);  // the first car comes in the first frame the car path runs
}

TEST_F(GameEventMgrTest, SwitchOffOrBigCarBattleReleasesNothing) {
  Play();
  // Switched off before any frame has run, so not even the immediate first car gets out.
  mgr->OffSwitch();
  Seconds(3);
  EXPECT_TRUE(releases.empty());
  mgr->OnSwitch();
  mode->SetGameMode(GameModeEnum::BigCarBattle);
  Seconds(3);
  EXPECT_TRUE(releases.empty());
  mode->SetGameMode(GameModeEnum::Normal);
  Frames(1);
  // Exactly one: the idle seconds build up no backlog of cars.
  EXPECT_EQ(releases.size(), 1u);
}

TEST_F(GameEventMgrTest, InitTwiceSubscribesOnceAndDestoryLeavesNothing) {
  Play();
  // Play has already raised this once, so the level is initialised three times before the
  // listeners are counted.
  run->onStartLevelEvent.Raise();
  run->onStartLevelEvent.Raise();
  // Car and father modules each hold one speed-level subscription; the car module one progress one.
  EXPECT_EQ(run->onChangeSpeedLevelEvent.ListenerCount(), 2u);
  EXPECT_EQ(progress->onUpdateCarTypeOrSceneEvent.ListenerCount(), 1u);
  EXPECT_EQ(cars().subscriptionCount(), 2);
  EXPECT_EQ(dad().subscriptionCount(), 1);

  engine.Destroy(&mgr->gameObject());
  // The destruction takes effect with this frame, after which the listener counts can be read.
  Frames(1);
  EXPECT_EQ(run->onChangeSpeedLevelEvent.ListenerCount(), 0u);
  EXPECT_EQ(progress->onUpdateCarTypeOrSceneEvent.ListenerCount(), 0u);
  EXPECT_EQ(run->onStartLevelEvent.ListenerCount(), 0u);
  // The father, run and progress outlive the manager, so a listener left on one of them would be
  // called after its owner is gone.
  EXPECT_EQ(father->onEndSpitEvent.ListenerCount(), 0u);
  run->SetSpeedLevel(4);  // no listener left pointing into the destroyed level
}

TEST_F(GameEventMgrTest, CarForbidWindowHoldsCarsUntilItPasses) {
  Play();
  mgr->forbidCarEventTimestamp = now() + 2;
  // Checked at 1.9 s and 2.1 s, on either side of the 2 s window. Once the window has passed the
  // timestamp goes back to -1, and the held car comes out alone.
  Seconds(1.9);
  EXPECT_TRUE(releases.empty());
  Seconds(0.2);
  EXPECT_EQ(mgr->forbidCarEventTimestamp, -1);
  EXPECT_EQ(releases.size(), 1u);
}

TEST_F(GameEventMgrTest, SprintIgnoresTheCarForbidWindow) {
  Play();
  mode->SetGameMode(GameModeEnum::Sprint);
  // The window is far longer than the run of 1 s, so cars seen within that second must have
  // ignored it.
  mgr->forbidCarEventTimestamp = now() + 10;
  Seconds(1);
  EXPECT_GE(releases.size(), 3u);
}

TEST_F(GameEventMgrTest, FatherForbidWindowHoldsFatherEvents) {
  // A fixed half-second interval without a random part would have an event scheduled well within
  // the 3 s window, so its absence shows that the window holds it back.
  run->config->baseDadEventInterval = 0.5f;
  run->config->leastDadEventInterval = 0.5f;
  run->config->randomMaxDadEventInterval = 0;
  Play();
  mgr->forbidDadEventTimestamp = now() + 3;
  Seconds(2.9);
  EXPECT_FALSE(dad().nextDadEvent.has_value());
  // Reaches 3.9 s, past the window's end, so the timestamp is cleared and scheduling has resumed.
  Seconds(1);
  EXPECT_EQ(mgr->forbidDadEventTimestamp, -1);
  EXPECT_TRUE(dad().nextDadEvent.has_value());
}

TEST_F(GameEventMgrTest, DistanceGate) {
  struct Case {
    int gate;
    float walked;
    bool released;
  };
  // A gate of -1 is open even at distance 0, while 0 and other negatives such as -5 stay shut even
  // at 100. A positive gate opens once the distance reaches it: 30 is shut at 29 and open at 30.
  for (const Case& c :
       {Case{-1, 0, true}, Case{0, 100, false}, Case{-5, 100, false}, Case{30, 29, false}, Case{30, 30, true}}) {
    SCOPED_TRACE(c.gate);
    releases.clear();
    run->config->forbidCarDistance = c.gate;
    // Only the first case builds the level; the later ones start it again on the same manager.
    if (!mgr) Build();
    status->sumDistance = c.walked;
    father->walking = false;
    run->onStartLevelEvent.Raise();
    mgr->OnSwitch();
    // Leftover car events from the previous case could delay the first car past the single frame
    // stepped below, so both are cleared.
    cars().runningCarEvent.reset();
    cars().nextCarEvent.reset();
    Frames(1);
    EXPECT_EQ(!releases.empty(), c.released);
  }
}

TEST_F(GameEventMgrTest, ForbidPosAheadDropsFrontRecordsAndExcludesIdleKinds) {
  run->config->leftCarRate = 0.5f;
  progress->cars = {CarType::Block, CarType::Car, CarType::Dog};
  Play();
  father->walking = false;
  // Inside the front spawn point: only entities from behind appear.
  mgr->forbidCarPosX = father->PositionX() + 3;
  Seconds(30);
  // An empty trace would let every check in the loop pass unseen.
  ASSERT_FALSE(releases.empty());
  for (const Release& r : releases) {
    ASSERT_TRUE(r.object);
    // Block is an idle kind that enters only from the front, so with the front closed it must not
    // be chosen at all.
    EXPECT_NE(r.kind, CarType::Block);
    EXPECT_EQ(r.object->GetComponent<FakeEntity>()->side, VectorEvent::Behind);
    EXPECT_LT(r.object->transform().position().x, father->PositionX());
  }
}

TEST_F(GameEventMgrTest, FrontEntitiesAreMirroredAndPlacedAtTheFrontPoint) {
  Play();
  // The spawn points are read after the entity is created, so he stands still to keep them
  // comparable with where it was put.
  father->walking = false;
  OccurCarEvent front(now(), VectorEvent::Front, CarType::Car);
  GameObject* g = mgr->notifyCarEvent(front);
  ASSERT_NE(g, nullptr);
  const auto points = cars().GetCreateCarPos();
  EXPECT_FLOAT_EQ(g->transform().position().x, points.front);
  // A negative x scale turns the entity round to face the father; one from behind keeps its
  // positive scale.
  EXPECT_LT(g->transform().localScale().x, 0);
  GameObject* b = mgr->notifyCarEvent(OccurCarEvent(now(), VectorEvent::Behind, CarType::Dog));
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->transform().position().x, points.behind);
  EXPECT_GT(b->transform().localScale().x, 0);
  EXPECT_TRUE(directory->IsUnlocked(DirectoryEnum::Car));
  EXPECT_TRUE(directory->IsUnlocked(DirectoryEnum::Dog));
  // A missing side or a missing kind creates nothing and returns null.
  EXPECT_EQ(mgr->notifyCarEvent(OccurCarEvent(now(), VectorEvent::None, CarType::Dog)), nullptr);
  EXPECT_EQ(mgr->notifyCarEvent(OccurCarEvent(now(), VectorEvent::Front, CarType::None)), nullptr);
}

TEST_F(GameEventMgrTest, ParkedEntityIsDroppedWhileTheFatherIsDead) {
  // Replaces the fixture's Block template, so these entities count as parked and are not added to
  // releases.
  engine.RegisterPrefab(pool->prefabs[*PrefabPool::CarEntry(CarType::Block)], [](GameObject& g) {
    auto* e = g.AddComponent<FakeEntity>();
    e->kind = CarType::Block;
    e->parked = true;
  });
  Play();
  father->alive = false;
  EXPECT_EQ(mgr->notifyCarEvent(OccurCarEvent(now(), VectorEvent::Front, CarType::Block)), nullptr);
  // Only alive differs between the two calls, so the null above is due to the dead father and not
  // to the template.
  father->alive = true;
  EXPECT_NE(mgr->notifyCarEvent(OccurCarEvent(now(), VectorEvent::Front, CarType::Block)), nullptr);
}

TEST_F(GameEventMgrTest, TractorUnlocksHeadAndTail) {
  Play();
  // One entity opens two directory entries, unlike Car and Dog, which open one under their own
  // name.
  ASSERT_NE(mgr->notifyCarEvent(OccurCarEvent(now(), VectorEvent::Behind, CarType::TractorCar)), nullptr);
  EXPECT_TRUE(directory->IsUnlocked(DirectoryEnum::TractorHead));
  EXPECT_TRUE(directory->IsUnlocked(DirectoryEnum::TractorTail));
}

// Each part is placed from its x as created; a part nested under another moves and mirrors
// with it, so it is neither placed twice nor mirrored back.
TEST_F(GameEventMgrTest, AMultiPartEntityIsPlacedFromEachPartsCreatedX) {
  struct Row {
    const char* what;
    bool nested;
    VectorEvent side;
  };
  const Row rows[] = {
      {"siblings from the front", false, VectorEvent::Front},
      {"siblings from behind", false, VectorEvent::Behind},
      {"tail under the head from the front", true, VectorEvent::Front},
      {"tail under the head from behind", true, VectorEvent::Behind},
  };
  Play();
  father->walking = false;
  const std::string tractor = pool->prefabs[*PrefabPool::CarEntry(CarType::TractorCar)];
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The template is registered again for each row, with nested copied into it, because the
    // layout is decided when the object is created.
    engine.RegisterPrefab(tractor, [this, nested = r.nested](GameObject& g) {
      GameObject* head = engine.CreateGameObject("Head", &g.transform());
      // The head is created at x 0.5, which with the tail's -1.5 gives the two offsets that the
      // expected positions are built from.
      head->transform().SetLocalPosition({0.5f, 0, 0});
      head->AddComponent<FakeEntity>()->kind = CarType::TractorCar;
      GameObject* tail = engine.CreateGameObject("Tail", nested ? &head->transform() : &g.transform());
      tail->transform().SetLocalPosition({nested ? -2.0f : -1.5f, 0, 0});  // world x -1.5 either way
      tail->AddComponent<FakeEntity>()->kind = CarType::TractorCar;
    });
    GameObject* g = mgr->notifyCarEvent(OccurCarEvent(now(), r.side, CarType::TractorCar));
    ASSERT_NE(g, nullptr);
    Transform* head = g->transform().Find("Head");
    Transform* tail = r.nested ? head->Find("Tail") : g->transform().Find("Tail");
    ASSERT_TRUE(head && tail);
    const auto points = cars().GetCreateCarPos();
    const bool front = r.side == VectorEvent::Front;
    // From behind the created x is added to the spawn point, from the front it is subtracted: the
    // head lands at front - 0.5 and the tail at front + 1.5. A nested tail gets there through its
    // parent, as its local -2 under the mirrored head becomes +2 and -0.5 + 2 = 1.5.
    EXPECT_FLOAT_EQ(head->position().x, front ? points.front - 0.5f : points.behind + 0.5f);
    EXPECT_FLOAT_EQ(tail->position().x, front ? points.front + 1.5f : points.behind - 1.5f);
    const float mirrored = front ? -1.0f : 1.0f;
    EXPECT_EQ(head->localScale().x, mirrored);
    // A nested tail keeps its own scale of 1, since the head's -1 already mirrors it; a second -1
    // would turn it back.
    EXPECT_EQ(tail->localScale().x, r.nested ? 1.0f : mirrored);
    EXPECT_EQ(head->gameObject().GetComponent<FakeEntity>()->side, r.side);
    // Both parts must be told their side, also when one is nested under the other.
    EXPECT_EQ(tail->gameObject().GetComponent<FakeEntity>()->side, r.side);
    // Removed at once, so no parts of this row are left when the next one creates its own.
    engine.DestroyImmediate(g);
  }
}

// Each value the generator cannot work with is put back at level start, with a warning naming it.
TEST_F(GameEventMgrTest, TuningDataThatWouldBreakIsReplacedWithAWarning) {
  // spoil damages one field and restored compares that field with a freshly built default. They
  // are plain function pointers, so the lambdas in the table cannot capture anything.
  struct Case {
    const char* field;
    void (*spoil)(GameEventConfig&);
    bool (*restored)(const GameEventConfig&);
  };
  const GameEventConfig d;
  const Case cases[] = {
      {"leastCarEventInterval", [](GameEventConfig& c) { c.leastCarEventInterval = 0; },
       [](const GameEventConfig& c) { return c.leastCarEventInterval == GameEventConfig{}.leastCarEventInterval; }},
      {"baseCarEventInterval", [](GameEventConfig& c) { c.baseCarEventInterval = -2; },
       [](const GameEventConfig& c) { return c.baseCarEventInterval == GameEventConfig{}.baseCarEventInterval; }},
      {"mimiRate", [](GameEventConfig& c) { c.mimiRate = {0.1f}; },
       [](const GameEventConfig& c) { return c.mimiRate == GameEventConfig{}.mimiRate; }},
      {"libaoRate", [](GameEventConfig& c) { c.libaoRate = {}; },
       [](const GameEventConfig& c) { return c.libaoRate == GameEventConfig{}.libaoRate; }},
      {"sbRate", [](GameEventConfig& c) { c.sbRate = {0.5f}; },
       [](const GameEventConfig& c) { return c.sbRate == GameEventConfig{}.sbRate; }},
      {"zhiTongCheRate", [](GameEventConfig& c) { c.zhiTongCheRate = {1}; },
       [](const GameEventConfig& c) { return c.zhiTongCheRate == GameEventConfig{}.zhiTongCheRate; }},
      {"baseDadEventInterval", [](GameEventConfig& c) { c.baseDadEventInterval = 0; },
       [](const GameEventConfig& c) { return c.baseDadEventInterval == GameEventConfig{}.baseDadEventInterval; }},
      {"leastDadEventInterval", [](GameEventConfig& c) { c.leastDadEventInterval = -1; },
       [](const GameEventConfig& c) { return c.leastDadEventInterval == GameEventConfig{}.leastDadEventInterval; }},
      {"randomMaxCarEventInterval", [](GameEventConfig& c) { c.randomMaxCarEventInterval = -0.5f; },
       [](const GameEventConfig& c) {
         return c.randomMaxCarEventInterval == GameEventConfig{}.randomMaxCarEventInterval;
       }},
      {"randomMaxDadEventInterval", [](GameEventConfig& c) { c.randomMaxDadEventInterval = -3; },
       [](const GameEventConfig& c) {
         return c.randomMaxDadEventInterval == GameEventConfig{}.randomMaxDadEventInterval;
       }},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // A fresh config for each case keeps earlier damage out, so exactly one warning can be
    // expected.
    run->config = std::make_shared<GameEventConfig>();
    c.spoil(*run->config);
    const int before = log::WarningCount();
    // Starting the level again makes the manager take over the new config and check it.
    run->onStartLevelEvent.Raise();
    EXPECT_EQ(log::WarningCount(), before + 1);
    EXPECT_NE(log::LastWarning().find(c.field), std::string::npos) << log::LastWarning();
    // Read through the manager, to show that the values it will work with are the repaired ones.
    EXPECT_TRUE(c.restored(*mgr->config));
  }
  // The last config has been repaired already, so a second pass finds nothing to replace and
  // returns 0.
  EXPECT_EQ(EventConfigCheck::Apply(*mgr->config, "clean"), 0);
  mgr->OnSwitch();
  Seconds(2);  // the rhythm divides by the interval: no crash, cars come
  EXPECT_FALSE(releases.empty());
}

TEST_F(GameEventMgrTest, EndOfSpitClearsTheRunningFatherEvent) {
  Play();
  // The running event is set by hand, so the test needs no real spit: raising the father's end
  // signal alone has to clear it.
  dad().runningDadEvent = OccurDadEvent(now(), DadEvent::Spit);
  father->onEndSpitEvent.Raise();
  EXPECT_FALSE(mgr->runningDadEvent().has_value());
}

}  // namespace
}  // namespace hw::test
