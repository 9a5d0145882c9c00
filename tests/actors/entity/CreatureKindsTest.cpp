/*
 * Spawns road creatures from their templates, lets frames pass and checks what each does on its
 * own and when it is hit. The fixture wires every spawned entity to a test father, timers and
 * statistics before its first start, which runs on the next frame, so the tests step a frame
 * before they judge behaviour. Results are read from the public fields of the kind, from the name
 * of its animator state and from the recorded sound posts. The ghost tests have their own fixture,
 * because a ghost also needs an event manager among its collaborators.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "actors/entity/Ghost.h"
#include "actors/entity/Monkey.h"
#include "actors/entity/Mummy.h"
#include "actors/entity/Plumber.h"
#include "actors/entity/ProjectileEffect.h"
#include "actors/entity/Pumpkin.h"
#include "actors/entity/Zombie.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Transform.h"
#include "run/event/GameEventMgr.h"
#include "tests/actors/entity/KindFixture.h"

namespace hw::test {
namespace {

class CreatureKindsTest : public KindFixture {};

TEST_F(CreatureKindsTest, AChildOnAClosedManholeKeepsThePlumberInsideAndTwoSecondsMore) {
  auto* plumber = Spawn<Plumber>("entities/Plumber", 10);
  ASSERT_NE(plumber, nullptr);
  Frames(1);
  ASSERT_EQ(plumber->carState, CarState::Hide);
  // Standing on it past its closed time.
  for (int i = 0; i < 60 * 4; ++i) {
    // Repeated before each of the 240 frames, so the child counts as standing there the whole
    // time, until leaveStepOn ends it.
    plumber->stepOn();
    Frames(1);
  }
  EXPECT_EQ(plumber->carState, CarState::Hide);
  EXPECT_TRUE(plumber->plumberStateControl.Get()->GetBool("IsStepOn"));
  EXPECT_EQ(StateOf(*plumber), "StepOn");
  plumber->leaveStepOn();
  // The flag drops at the call itself, with no frame in between, while carState stays Hide until
  // the keep time has run out.
  EXPECT_FALSE(plumber->plumberStateControl.Get()->GetBool("IsStepOn"));
  // The two waits bracket stepKeepTime: the first ends 0.1 s before it, still hidden, and the
  // second brings the sum to 0.1 s after it, open.
  Seconds(plumber->stepKeepTime - 0.1);
  EXPECT_EQ(plumber->carState, CarState::Hide);
  Seconds(0.2);
  EXPECT_EQ(plumber->carState, CarState::Normal);
  EXPECT_TRUE(plumber->plumberStateControl.Get()->GetBool("IsOpen"));
}

TEST_F(CreatureKindsTest, APlumberOpensAndClosesInTurn) {
  auto* plumber = Spawn<Plumber>("entities/Plumber", 10);
  const auto* drawn = plumber->GetComponent<SkeletonRenderer>();
  ASSERT_NE(drawn, nullptr);
  auto* skeleton = plumber->GetComponent<SkeletonAnimation>();
  // Asks track 0 anew at each call, because the current entry changes with the clip. The null
  // check lets a track with nothing on it fail the comparison instead of crashing the test.
  auto playing = [&] {
    const TrackEntry* e = skeleton->animationState().GetCurrent(0);
    return e ? e->name() : std::string();
  };
  Frames(1);
  EXPECT_EQ(playing(), "Close");
  // The extra 0.05 s steps past the moment of the switch, so the check does not hang on which
  // frame reaches closeDuration exactly.
  Seconds(plumber->closeDuration + 0.05);
  EXPECT_EQ(plumber->carState, CarState::Normal);
  EXPECT_TRUE(plumber->CanDestory(false));
  // Out on the show layer, steam puffing from the manhole.
  EXPECT_EQ(drawn->sortingLayerName, "Car");
  Seconds(0.2);
  EXPECT_NE(plumber->transform().Find("ManholeSteam"), nullptr);
  // 0.2 s of the open time were spent on the steam check. With the 0.05 s margin from before, this
  // ends about 0.05 s after openDuration, just past the switch back to Hide.
  Seconds(plumber->openDuration - 0.2);
  EXPECT_EQ(plumber->carState, CarState::Hide);
  EXPECT_FALSE(plumber->CanDestory(false));
  EXPECT_TRUE(plumber->CanDestory(true));
  // carState is already Hide here, but the layer changes only with the event in the hide clip, so
  // the clip needs time to play.
  Seconds(0.5);
  // Back under the lid: the hide clip's event put the skeleton on the hide layer.
  EXPECT_EQ(drawn->sortingLayerName, "Block");
  EXPECT_EQ(playing(), "Close");
}

// A plain test without the fixture: both functions are asked through the class with just a scene,
// so no engine or plumber is needed.
TEST(PlumberScenes, ComesOutOnlyInTheStreetsWithTheirSkins) {
  struct Row {
    SceneType scene;
    bool comesOut;
    std::string skin;
  };
  const Row rows[] = {
      {SceneType::Night, true, "Night"},
      {SceneType::DayTime, true, "Morning"},
      {SceneType::CommercialStreet, true, "Morning"},
      {SceneType::Tunnel, false, ""},
      {SceneType::Forest, false, ""},
      {SceneType::GhostStreet, false, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.scene));
    EXPECT_EQ(PlumberStateControl::ComesOutIn(r.scene), r.comesOut);
    EXPECT_EQ(PlumberStateControl::SkinFor(r.scene), r.skin);
  }
}

TEST_F(CreatureKindsTest, APumpkinIsKickedTheWayItIdles) {
  std::set<int> seen;
  // The test does not choose the type, so it spawns pumpkins until all three have been seen, 40 at
  // most. If the types were equally likely, missing one in 40 tries would have a chance of about 3
  // * (2/3)^40, less than one in a million.
  for (int tries = 0; tries < 40 && seen.size() < 3; ++tries) {
    auto* pumpkin = Spawn<Pumpkin>("entities/Pumpkin", 3);
    Frames(10);
    const int type = pumpkin->animationType;
    SCOPED_TRACE(type);
    ASSERT_GE(type, 1);
    ASSERT_LE(type, 3);
    seen.insert(type);
    EXPECT_EQ(StateOf(*pumpkin), "Idle" + std::to_string(type));
    // The count runs on over all pumpkins of the loop, so each kick is measured against the value
    // just before it.
    const int kicks = stats->kickCount();
    pumpkin->Hit(hitter, false, true);
    Frames(10);
    EXPECT_EQ(StateOf(*pumpkin), "Hit" + std::to_string(type));
    EXPECT_EQ(stats->kickCount(), kicks + 1);
    EXPECT_EQ(Posts(pumpkin->destorySE), 0) << "a pumpkin posts no destroy sound";
    // Clears the spot at x 3 for the next try; the pumpkin pointer must not be used after this.
    engine.DestroyImmediate(&pumpkin->gameObject());
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CreatureKindsTest, AKickedMonkeyThrowsItsPropAwayFromTheKicker) {
  struct Row {
    float hitterX;
    DirectEnum propDirect;
  };
  // The monkey stands at x 10, so a kicker at 0 is on its left and the prop goes right, while a
  // kicker at 20 sends it left.
  for (const Row r : {Row{0, DirectEnum::Right}, Row{20, DirectEnum::Left}}) {
    SCOPED_TRACE(r.hitterX);
    auto* monkey = Spawn<Monkey>("entities/Monkey", 10);
    Frames(1);
    const DirectEnum facing = monkey->moveDirect();
    // Taken before the kick, because the kick must take this same object off its parent and let it
    // fly on its own.
    GameObject* prop = monkey->cuiObj.Get();
    ASSERT_NE(prop, nullptr);
    hitter->transform().SetPosition({r.hitterX, 0, 0});
    monkey->Hit(hitter, false, true);
    EXPECT_EQ(monkey->moveDirect(), facing) << "a monkey never turns on a hit";
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_EQ(prop->transform().parent(), nullptr);
    auto* fx = prop->GetComponent<ProjectileEffect>();
    EXPECT_EQ(fx->direct, r.propDirect);
    EXPECT_TRUE(fx->enabled());
    const float x0 = prop->transform().position().x;
    Frames(10);
    EXPECT_EQ(prop->transform().position().x > x0, r.propDirect == DirectEnum::Right);
    EXPECT_EQ(StateOf(*monkey), "Hit");
  }
}

TEST_F(CreatureKindsTest, AMummyJumpsOutAtItsDistanceFromTheFather) {
  struct Row {
    DirectEnum heading;
    float mummyX;
    bool jumps;
  };
  // The father is never moved from x 0, so mummyX is also the signed distance to him. Each pair of
  // rows lies half a unit to either side of one limit.
  const Row rows[] = {
      {DirectEnum::Left, 15.5f, false},
      {DirectEnum::Left, 14.5f, true},  // ahead of him: within 15
      {DirectEnum::Right, -10.5f, false},
      {DirectEnum::Right, -11.5f, true},  // behind him: beyond 11
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(r.heading) << " at " << r.mummyX);
    auto* mummy = Spawn<Mummy>("entities/Mummy", r.mummyX);
    Frames(1);
    // Set after the first frame, so the start cannot replace the heading of the row; the second
    // frame then decides on the jump.
    mummy->targetMoveDirect = r.heading;
    Frames(1);
    EXPECT_EQ(mummy->carState == CarState::Normal, r.jumps);
    EXPECT_EQ(Posts(Mummy::kJumpSound) > 0, r.jumps);
    // Posts pile up over the rows. Without this the jump of the second row would still be counted
    // in the third, which expects no sound.
    posted.clear();
    engine.DestroyImmediate(&mummy->gameObject());
  }
}

TEST_F(CreatureKindsTest, AHiddenMummyFallsOnlyToABomb) {
  // At x 40 the mummy is neither within 15 ahead nor beyond 11 behind, so it is still hidden after
  // the frame, whichever way he heads.
  auto* mummy = Spawn<Mummy>("entities/Mummy", 40);
  Frames(1);
  EXPECT_FALSE(mummy->CanDestory(false));
  EXPECT_TRUE(mummy->CanDestory(true));
}

TEST_F(CreatureKindsTest, AZombieHopsHighAndLowInTurnAsItsClipSays) {
  auto* zombie = Spawn<Zombie>("entities/Zombie", 5);
  Frames(1);
  EXPECT_EQ(zombie->zombieMoveEnum, ZombieMoveEnum::Stop);
  std::vector<ZombieMoveEnum> hops;
  ZombieMoveEnum last = ZombieMoveEnum::Stop;
  for (int i = 0; i < 60 * 4; ++i) {
    Frames(1);
    // A hop is noted only on the frame where the value changes to something other than Stop, so a
    // hop of many frames counts once. As last also follows Stop, two equal hops with a stop
    // between them are both noted and fail the check of turns below.
    if (zombie->zombieMoveEnum != last && zombie->zombieMoveEnum != ZombieMoveEnum::Stop)
      hops.push_back(zombie->zombieMoveEnum);
    last = zombie->zombieMoveEnum;
  }
  // Three hops give two pairs to compare, and the assertion also guards the access to hops[0].
  ASSERT_GE(hops.size(), 3u);
  for (std::size_t i = 1; i < hops.size(); ++i) EXPECT_NE(hops[i], hops[i - 1]);
  EXPECT_EQ(hops[0], ZombieMoveEnum::High);
}

// ---- the ghost

class GhostTest : public KindFixture {
 protected:
  // Null until MakeGhost has run; kept so that a test can change the forbid window while the ghost
  // lives.
  GameEventMgr* events = nullptr;
  Ghost* MakeGhost() {
    events = engine.CreateGameObject("Events")->AddComponent<GameEventMgr>();
    auto* ghost = Spawn<Ghost>("entities/Ghost", 12);
    // SetKindCollaborators takes a whole set, so the current one is fetched and only its event
    // manager replaced. A fresh set would lose the timers, the difficulty record and the father's
    // action that Spawn wired. No frame has run yet, so the start finds the manager in place.
    CommonCar::KindCollaborators k = ghost->kindCollaborators();
    k.eventMgr = events->GetHandle<GameEventMgr>();
    ghost->SetKindCollaborators(k);
    return ghost;
  }
};

TEST_F(GhostTest, NeverDropsWhileTheFatherSpits) {
  action = FatherActionEnum::Spit;
  Ghost* ghost = MakeGhost();
  // The next test uses the same rate and its ghost does drop, so here the father's action is what
  // holds it back.
  ghost->dropRate = 1;
  for (int i = 0; i < 60 * 20; ++i) {
    Frames(1);
    ASSERT_FALSE(ghost->dropFlag);
  }
  EXPECT_TRUE(ghost->flyFlag);
}

TEST_F(GhostTest, DropsAndLandsWhenItMayAndSurvivesABombBeforeAppearing) {
  Ghost* ghost = MakeGhost();
  ghost->dropRate = 1;
  Frames(1);
  EXPECT_FALSE(ghost->animator.Get()->hasShow);
  // Even a bomb is refused before the ghost has appeared; the same call is accepted after the
  // landing.
  EXPECT_FALSE(ghost->CanDestory(true)) << "not yet appeared";
  bool appeared = false;
  // Ends at the landing; the limit of 1800 frames turns a ghost that never lands into a failed
  // check instead of an endless loop.
  for (int i = 0; i < 60 * 30 && ghost->flyFlag; ++i) {
    Frames(1);
    appeared = appeared || ghost->animator.Get()->hasShow;
  }
  EXPECT_FALSE(ghost->flyFlag);
  EXPECT_TRUE(appeared);
  EXPECT_TRUE(ghost->CanDestory(true));
  EXPECT_NEAR(ghost->transform().position().y, ghost->dropGroundHeight, 1e-3);
  EXPECT_EQ(ghost->transform().parent(), nullptr);
}

TEST_F(GhostTest, TheForbidWindowIsAWorldXAgainstTheCameraPlusThePrediction) {
  Ghost* ghost = MakeGhost();
  Frames(1);
  // No camera here: the camera's x counts as 0, so a world limit of 3 forbids local x 3 and on.
  struct Row {
    std::optional<float> forbid;
    float predicted;
    bool allowed;
  };
  const Row rows[] = {
      {std::nullopt, 5, true},  // no window
      {3.0f, 2.9f, true},
      {3.0f, 3.0f, false},
      {3.0f, 5.0f, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << (r.forbid ? *r.forbid : -1) << " vs " << r.predicted);
    events->forbidCarPosX = r.forbid;
    // With the wall flag set and height 0 the window alone decides. The limit itself is forbidden:
    // against 3, a predicted 2.9 passes and 3.0 does not.
    EXPECT_EQ(ghost->DropAllowed(true, 0, r.predicted), r.allowed);
  }
  // Without a wall hit, only from above the middle and inside a side range.
  events->forbidCarPosX.reset();
  const float high = ghost->heightLimit.y, low = ghost->heightLimit.x;
  // The middle of the range is computed from the ghost's own values, so the check holds when the
  // template's range is changed.
  const float inRight = (ghost->rightRange.x + ghost->rightRange.y) / 2;
  EXPECT_TRUE(ghost->DropAllowed(false, high, inRight));
  EXPECT_FALSE(ghost->DropAllowed(false, low, inRight));
  EXPECT_FALSE(ghost->DropAllowed(false, high, 0));  // over the father: between the ranges
}

}  // namespace
}  // namespace hw::test
