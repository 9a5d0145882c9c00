/*
 * Plays the fight between the child and a big car from the release to the settlement. The manager
 * is driven by hand through StartBigCar, Step, StartFightNow and KickCar, or by letting engine
 * time pass, and each outcome arrives through onFinishEvent into results: true for a win, false
 * for a loss. The game mode, the child's fight status and the car are then checked to agree with
 * that outcome. Some tests leave the manager out and work on a car or on the vigour calculation
 * alone.
 */
#include <gtest/gtest.h>

#include "actors/child/ChildGameControl.h"
#include "actors/entity/BigCarBattleExpression.h"
#include "actors/entity/BigCarBattleMgr.h"
#include "actors/entity/CommonBigCar.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/actors/child/ChildTestDoubles.h"
#include "tests/actors/entity/EntityFixture.h"

namespace hw::test {
namespace {

// A father whose life the test can switch off. His speed is fixed at 0, so he counts as standing
// for the cars that are given him.
class MortalFather : public Component, public IFatherGameControl {
 public:
  bool alive = true;
  bool IsAlive() const override { return alive; }
  float CurrentSpeed() const override { return 0; }
  float PositionX() const override { return Component::transform().position().x; }
  void addDadEvent(const OccurDadEvent&) override {}
  Event<>& EndSpitEvent() override { return endSpit_; }

 private:
  Event<> endSpit_;
};

// The father is played by two components on one object: the child gets dad, while the manager and
// the cars get road. They share a transform, so both report the same position.
class BigCarBattleTest : public EntityFixture {
 protected:
  void SetUp() override {
    // The base must run first, since the status, stats and modes wired in below come from it.
    EntityFixture::SetUp();
    dad = engine.CreateGameObject("Dad")->AddComponent<FakeFather>();
    road = dad->gameObject().AddComponent<MortalFather>();
    child = engine.CreateGameObject("Kid")->AddComponent<ChildGameControl>();
    ChildGameControl::Collaborators col;
    col.status = status->GetHandle<ChildStatus>();
    col.father = dad->GetHandle<ISupportableFather>();
    col.gameDataMgr = stats->GetHandle<GameDataMgr>();
    col.gameModeMgr = modes;
    child->SetCollaborators(std::move(col));
    mgr = engine.CreateGameObject("Battle")->AddComponent<BigCarBattleMgr>();
    BigCarBattleMgr::Collaborators m;
    m.child = child->GetHandle<IChildGameControl>();
    m.father = road->GetHandle<IFatherGameControl>();
    m.modeMgr = modes;
    mgr->SetCollaborators(std::move(m));
    // The connection is kept in a member so that the subscription lasts for the whole test.
    finished = mgr->onFinishEvent.Subscribe([this](bool v) { results.push_back(v); });
  }
  CommonBigCar* BigCar(float x, int kicks, float timeout, float protect = 0.5f) {
    GameObject* g = engine.CreateGameObject("RoadRoller");
    g->transform().SetPosition({x, 0, 0});
    // The negative x scale mirrors the car, so that it faces left.
    g->transform().SetLocalScale({-1, 1, 1});
    g->AddComponent<BoxCollider2D>()->size = {4, 3};
    auto* car = g->AddComponent<CommonBigCar>();
    // The template values are written before the first frame starts the car.
    car->kickCountValue = kicks;
    car->timeoutSeconds = timeout;
    car->hitProtectTime = protect;
    car->defaultSpeed = 2;
    car->SetCollaborators({}, road->GetHandle<IFatherGameControl>(), status->GetHandle<ChildStatus>(),
                          setting->GetHandle<GameSetting>(), stats->GetHandle<GameDataMgr>(),
                          pool->GetHandle<PrefabPool>(), modes);
    return car;
  }
  // Released, reached and crashed into: the fight runs.
  CommonBigCar* Fighting(int kicks, float timeout) {
    CommonBigCar* car = BigCar(10, kicks, timeout);
    // The car gets one frame to start before it is handed to the manager.
    Frames(1);
    mgr->StartBigCar(*car);
    // A step of zero length moves the state on without using up any fight time.
    mgr->Step(0);
    // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a pointer.
    EXPECT_EQ(mgr->state(), BigCarBattleMgr::StateEnum::WaitCrash);
    EXPECT_TRUE(mgr->StartFightNow());
    return car;
  }

  FakeFather* dad = nullptr;
  MortalFather* road = nullptr;
  ChildGameControl* child = nullptr;
  BigCarBattleMgr* mgr = nullptr;
  std::vector<bool> results;
  ScopedConnection finished;
};

TEST_F(BigCarBattleTest, TheCountedKickThatReachesTheCountWins) {
  CommonBigCar* car = Fighting(10, 5);
  EXPECT_EQ(modes->gameMode, GameModeEnum::BigCarBattle);
  EXPECT_EQ(child->fightBigCarStatus, BigCarBattleEnum::Prepare);
  // Nine kicks of 1 leave the count one short of 10, so nothing may be settled yet; the tenth
  // reaches it.
  for (int i = 0; i < 9; ++i) mgr->KickCar(1);
  EXPECT_TRUE(results.empty());
  mgr->KickCar(1);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(modes->gameMode, GameModeEnum::Normal);
  EXPECT_EQ(mgr->state(), BigCarBattleMgr::StateEnum::None);
  EXPECT_TRUE(car->hasDeath());
  EXPECT_EQ(child->fightBigCarStatus, BigCarBattleEnum::None);
  mgr->KickCar(1);
  EXPECT_EQ(results.size(), 1u) << "kicks after the end count for nothing";
}

TEST_F(BigCarBattleTest, KicksCompleteAndTimeUpInOneSettlementIsAWin) {
  Fighting(3, 1);
  mgr->KickCar(1);
  mgr->KickCar(1);
  // Two of three kicks are in. Setting the clock to 1.5 against a timeout of 1 makes the next kick
  // meet both end conditions at once, and the kicks have to take precedence.
  mgr->useTime = 1.5f;
  mgr->KickCar(1);
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(BigCarBattleTest, WaitingOutTheClockLosesAndKnocksTheChildBack) {
  CommonBigCar* car = Fighting(10, 0.5f);
  child->SetFacing(DirectEnum::Right);
  // Twice the timeout of 0.5, so the clock has surely run out.
  Seconds(1);
  ASSERT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(car->hasDeath());
  EXPECT_GT(car->curSpeed(), 0) << "it drives on";
  EXPECT_TRUE(child->isBeingBeatback);
  EXPECT_FLOAT_EQ(child->beatbackTargetX, dad->transform().position().x + 1) << "no camera: half width 0";
  EXPECT_EQ(child->beatbackDirec, DirectEnum::Left);
  EXPECT_EQ(dad->crashDirection, 1);
}

TEST_F(BigCarBattleTest, TheClockRunsFastWithoutKicksAndOnlyOnceCaught) {
  CommonBigCar* car = BigCar(30, 10, 5, 0.25f);
  // One second is four times the protect time of 0.25, yet the scale stays at 1, because the car
  // has not been caught.
  Seconds(1);
  EXPECT_FLOAT_EQ(car->timeScale(), 1) << "driving in never speeds the fight clock";
  car->CatchBigCar();
  // The same wait without kicks now speeds the clock up, as the protect time is long past.
  Seconds(1);
  EXPECT_GT(car->timeScale(), 1.15f);
  car->KickBigCar();
  // The scale is read after a frame, so that the car's update can take the kick into account.
  Frames(1);
  EXPECT_FLOAT_EQ(car->timeScale(), 1);
}

TEST_F(BigCarBattleTest, ADeadFatherIsNotFoughtFor) {
  road->alive = false;
  CommonBigCar* car = BigCar(15, 10, 5);
  Frames(1);
  mgr->StartBigCar(*car);
  // The step that would lead to waiting for the crash has to drop the fight instead and leave the
  // mode and the child untouched.
  mgr->Step(0);
  EXPECT_EQ(mgr->state(), BigCarBattleMgr::StateEnum::None);
  EXPECT_EQ(modes->gameMode, GameModeEnum::Normal);
  EXPECT_EQ(child->fightBigCarStatus, BigCarBattleEnum::None);
}

TEST_F(BigCarBattleTest, BombsNeverDestroyABigCarAndBadTemplatesFallBack) {
  // A kick count of 0 and a timeout of -1 are both unusable, so the getters have to return the
  // fallback constants.
  CommonBigCar* car = BigCar(30, 0, -1);
  Frames(1);
  EXPECT_FALSE(car->CanDestory(true));
  EXPECT_TRUE(car->CanDestory(false));
  // Outside the fight a cause other than a bomb may destroy the car; in this mode that is refused
  // too.
  modes->gameMode = GameModeEnum::BigCarBattle;
  EXPECT_FALSE(car->CanDestory(false));
  EXPECT_EQ(car->kickCount(), CommonBigCar::kFallbackKickCount);
  EXPECT_FLOAT_EQ(car->timeout(), CommonBigCar::kFallbackTimeout);
}

TEST(BigCarBattleShareTest, SharesDivideAsRealsAndZeroForNoTotal) {
  // Integer division would give 0 here. A total of zero or below gives 0 and is not divided by.
  EXPECT_FLOAT_EQ(BattleShare(3, 4), 0.75f);
  EXPECT_FLOAT_EQ(BattleShare(3, 0), 0);
  EXPECT_FLOAT_EQ(BattleShare(3, -2), 0);
}

TEST_F(BigCarBattleTest, TheRecentShareLeansToWhoeverMovedLately) {
  auto* expr = mgr->gameObject().AddComponent<BigCarBattleExpression>();
  expr->vigour = 0.25f;
  EXPECT_FLOAT_EQ(expr->RecentShare(0.1f, 0.1f, 0.1f), 0.25f) << "the first call keeps the old value";
  // Since the first call the kicks rose from 0.1 to 0.3 and the clock not at all, so the share is
  // at its upper end, 1.
  EXPECT_FLOAT_EQ(expr->RecentShare(0.3f, 0.1f, 0.1f), 1) << "only kicks";
  // Now the kicks stand still and the clock gains 0.5. The earlier gain of 0.2 still has some
  // weight, which keeps the result above -1.
  float v = expr->RecentShare(0.3f, 0.6f, 0.1f);
  EXPECT_LT(v, 0) << "the clock gained more lately";
  EXPECT_GT(v, -1) << "the kicks still count a little";
  expr->vigour = v;
  // Equal last and current values mean no new gain, and the sums are cleared as well, so there is
  // nothing to compare and vigour has to be returned.
  expr->lastChildProcess = expr->lastBigCarProcess = 0.5f;
  expr->sunChildVigourValue = expr->sunBigCarVigourValue = 0;
  EXPECT_FLOAT_EQ(expr->RecentShare(0.5f, 0.5f, 0.1f), v) << "both sums 0: the last vigour stays";
}

}  // namespace
}  // namespace hw::test
