/*
 * Checks when the child may hold up the falling father or catch his spit, and what a successful
 * support reports. The father stands at 0 as a fake with switches and counters, so each case sets
 * the child's x, calls Support or CatchSpit, and reads the result together with the father's
 * counters. Both actions share one distance band, 1 to 7 until the game settings say otherwise,
 * but they choose the side differently. The last test checks the two window rules directly,
 * without an engine.
 */
#include <gtest/gtest.h>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStatus.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameSetting.h"
#include "tests/actors/child/ChildTestDoubles.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class ChildSupportTest : public EngineFixture {
 protected:
  ChildGameControl* child = nullptr;
  FakeFather* father = nullptr;
  GameDataMgr* data = nullptr;

  void SetUp() override {
    GameObject* system = engine.CreateGameObject("SystemScene");
    auto* status = system->AddComponent<ChildStatus>();
    data = system->AddComponent<GameDataMgr>();
    father = engine.CreateGameObject("Father")->AddComponent<FakeFather>();
    child = engine.CreateGameObject("Child")->AddComponent<ChildGameControl>();
    // No setting is passed here, so these tests run on the default band of 1 to 7.
    ChildGameControl::Collaborators col;
    col.status = status->GetHandle<ChildStatus>();
    col.father = father->GetHandle<ISupportableFather>();
    col.gameDataMgr = data->GetHandle<GameDataMgr>();
    child->SetCollaborators(std::move(col));
  }
  void PlaceChild(float x) { child->FixPosition(x, 0, 0); }
};

// One position and its expected answer. The spit cases carry direction 0, since that test reads
// only childX and supported.
struct BandCase {
  int direction;
  float childX;
  bool supported;
};

TEST_F(ChildSupportTest, SupportWindowEdgesAndSide) {
  // Father at 0. Forward falls want the child ahead, backward falls behind.
  for (BandCase c :
       {BandCase{1, 1.0f, true}, BandCase{1, 7.0f, true}, BandCase{1, 0.9f, false}, BandCase{1, 7.1f, false},
        BandCase{1, -3.0f, false}, BandCase{-1, -1.0f, true}, BandCase{-1, -7.0f, true}, BandCase{-1, -0.9f, false},
        BandCase{-1, -7.1f, false}, BandCase{-1, 3.0f, false}}) {
    // Both edges belong to the band: 1.0 and 7.0 pass, 0.9 and 7.1 fail. At 3 with direction -1
    // the distance would fit, but the child is on the wrong side.
    father->direction = c.direction;
    // The father is shared by all rows, so the calls are counted by difference; a refused position
    // must not reach him at all.
    int before = father->supportCalls;
    PlaceChild(c.childX);
    EXPECT_EQ(child->Support(), c.supported) << "direction " << c.direction << " at " << c.childX;
    EXPECT_EQ(father->supportCalls - before, c.supported ? 1 : 0);
  }
}

TEST_F(ChildSupportTest, SuccessfulGoodSupportRaisesDegreeAndCountsCombo) {
  std::vector<SupportDegree> raised;
  auto conn = child->onSupportDadEvent().Subscribe([&](SupportDegree d) { raised.push_back(d); });
  father->direction = -1;
  PlaceChild(-3);
  child->SetFacing(DirectEnum::Right);
  EXPECT_TRUE(child->Support());
  EXPECT_EQ(raised, std::vector<SupportDegree>{SupportDegree::Nice});
  EXPECT_EQ(data->perfectSupportCount(), 1);
  EXPECT_EQ(data->combo(), 1);
  // The child faces the father after holding him up.
  EXPECT_EQ(child->moveDirect(), DirectEnum::Right);

  father->degreeResult = SupportDegree::Normal;
  EXPECT_TRUE(child->Support());
  // A Normal support still succeeds but leaves the combo at 1.
  EXPECT_EQ(data->combo(), 1);
}

TEST_F(ChildSupportTest, RefusedSupportStillActsButRaisesNothing) {
  int raised = 0;
  auto conn = child->onSupportDadEvent().Subscribe([&](SupportDegree) { ++raised; });
  father->supportTaken = false;
  PlaceChild(2);
  // The result says that the child acted, not that the father accepted: with supportTaken false it
  // is still true, yet no degree is raised. Only a closed drop makes it false.
  EXPECT_TRUE(child->Support());
  EXPECT_EQ(raised, 0);
  father->dropOpen = false;
  EXPECT_FALSE(child->Support());
}

TEST_F(ChildSupportTest, SpitCatchNeedsTheChildInFront) {
  for (float x : {-1.0f, -3.0f, -7.0f}) {
    PlaceChild(x);
    EXPECT_FALSE(child->CatchSpit()) << x;
  }
  // The father was not even asked: the position is tested before SupportSpit is called.
  EXPECT_EQ(father->spitCalls, 0);
  for (BandCase c :
       {BandCase{0, 0.9f, false}, BandCase{0, 7.1f, false}, BandCase{0, 1.0f, true}, BandCase{0, 7.0f, true}}) {
    PlaceChild(c.childX);
    EXPECT_EQ(child->CatchSpit(), c.supported) << c.childX;
  }
  EXPECT_EQ(father->caughtCalls, 2);
}

// The band has one source, the game settings: a narrower band there narrows both the
// support and the catch.
TEST_F(ChildSupportTest, TheBandComesFromTheGameSettings) {
  auto* setting = engine.Find("SystemScene")->AddComponent<GameSetting>();
  // The positions 1.5 and 5 would pass the default band, so their refusal proves that these values
  // are used. The new edges 2 and 4 are included as well.
  setting->supportNearLimiter = 2;
  setting->suppoerFarLimiter = 4;
  ChildGameControl::Collaborators col;
  col.father = father->GetHandle<ISupportableFather>();
  col.gameDataMgr = data->GetHandle<GameDataMgr>();
  col.setting = setting->GetHandle<GameSetting>();
  child->SetCollaborators(std::move(col));
  father->direction = 1;
  for (BandCase c :
       {BandCase{1, 1.5f, false}, BandCase{1, 2.0f, true}, BandCase{1, 4.0f, true}, BandCase{1, 5.0f, false}}) {
    PlaceChild(c.childX);
    EXPECT_EQ(child->Support(), c.supported) << "support at " << c.childX;
    EXPECT_EQ(child->CatchSpit(), c.supported) << "catch at " << c.childX;
  }
}

TEST(ChildSupportRuleTest, SupportUsesDistanceAndSpitUsesSignedDistance) {
  // The father is at 10 and the child at 6. For a fall in direction -1 the distance is 4, inside 1
  // to 7. The spit rule takes 6 - 10 = -4 and refuses; at 14 it gets +4 and accepts.
  EXPECT_TRUE(ChildGameControl::InSupportWindow(10, 6, -1, 1, 7));
  EXPECT_FALSE(ChildGameControl::InSpitWindow(10, 6, 1, 7));
  EXPECT_TRUE(ChildGameControl::InSpitWindow(10, 14, 1, 7));
}

}  // namespace
}  // namespace hw::test
