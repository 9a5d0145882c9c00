/*
 * Covers what the road does to the father: distance walked, speed zones, contact with vehicles,
 * puke on the ground and the trail behind his cart. Speed zones and vehicle contacts are fed
 * straight into his trigger callbacks, which keeps physics timing out of those tests; the slip
 * test goes through real physics. Expected values build on his speed of 3 units per second, which
 * he has here without a tuning record. FatherContactTest reuses the same setup for a table of
 * contacts.
 */
#include <gtest/gtest.h>

#include "actors/entity/CarParts.h"
#include "actors/entity/CommonCar.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/trigger/IChangeSpeedTrigger.h"
#include "tests/actors/father/FatherFixture.h"

namespace hw::test {
namespace {

class SpeedTrigger : public Component, public IChangeSpeedTrigger {
 public:
  float value = 0;
  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::CHANGE_SPEED; }
  float speedValue() const override { return value; }
};

class FatherRoadTest : public FatherFixture {
 protected:
  void SetUp() override {
    FatherFixture::SetUp();
    MakeFather();
  }
  // Returns the collider because the trigger callbacks take one; the SpeedTrigger sits on the same
  // object, where it can be found from the collider.
  BoxCollider2D* MakeSpeedTrigger(float value) {
    GameObject* g = engine.CreateGameObject("Speed");
    g->AddComponent<SpeedTrigger>()->value = value;
    return g->AddComponent<BoxCollider2D>();
  }
};

TEST_F(FatherRoadTest, DistanceCountsOnlyPastTheFurthestXAndOnlyWhileEventsAreOn) {
  Seconds(1);
  EXPECT_FLOAT_EQ(status->sumDistance(), 0);  // switch off, no forced record
  float walkedTo = dad->transform().position().x;
  // The furthest point moves along even while nothing is counted. Otherwise the first counted
  // frame would add all the ground covered before the switch went on.
  EXPECT_NEAR(walkedTo, father->lastMoveDistance, 1e-5);

  events->eventSwitch = true;
  Seconds(1);
  float first = status->sumDistance();
  EXPECT_NEAR(first, dad->transform().position().x - walkedTo, 1e-4);
  EXPECT_NEAR(stats->distance(), first, 1e-5);
  EXPECT_NEAR(status->levelDistance(), first, 1e-5);

  // Pushed back 2 units: the way back to the furthest point counts nothing.
  Vec3 p = dad->transform().position();
  dad->transform().SetPosition({p.x - 2, p.y, p.z});
  Frames(30);  // 1.5 units at 3 per second
  EXPECT_NEAR(status->sumDistance(), first, 1e-5);
  // He is still 0.5 short of the furthest point. Of the 3 units walked now, 0.5 close that gap and
  // 2.5 count, so the sum again equals his position minus walkedTo.
  Seconds(1);
  EXPECT_NEAR(status->sumDistance(), dad->transform().position().x - walkedTo, 1e-3);

  events->eventSwitch = false;
  father->forceRecordMove = true;
  float before = status->sumDistance();
  Seconds(1);
  // One frame is 0.05 units at this speed, so the tolerance of 0.06 allows for one frame more or
  // less.
  EXPECT_NEAR(status->sumDistance() - before, 3, 0.06);
}

TEST_F(FatherRoadTest, SpeedTriggersAddWhileHeIsInsideAndNeverLeaveAStaleOffset) {
  auto* fast = MakeSpeedTrigger(2);
  auto* slow = MakeSpeedTrigger(-5);
  // The trigger's value is added to the base speed: 3 + 2 = 5. A second enter without an exit must
  // not make it 7.
  father->OnTriggerEnter2D(*fast);
  father->OnTriggerEnter2D(*fast);  // the same trigger counts once
  EXPECT_FLOAT_EQ(father->speed(), 5);
  father->ResetBaseSpeed(-1);  // re-applies the trigger he is still inside
  EXPECT_FLOAT_EQ(father->speed(), 5);
  father->OnTriggerExit2D(*fast);
  EXPECT_FLOAT_EQ(father->speed(), 3);

  // Stopped inside a trigger: leaving it takes nothing off, so he does not walk backwards.
  father->OnTriggerEnter2D(*fast);
  father->stopMove();
  // Subtracting the 2 again would give 0 - 2 = -2, a walk backwards.
  father->OnTriggerExit2D(*fast);
  EXPECT_FLOAT_EQ(father->speed(), 0);

  father->ResetBaseSpeed(-1);
  father->OnTriggerEnter2D(*slow);
  // 3 - 5 would be -2, so the speed is held at 0. On leaving it has to return to 3; adding 5 back
  // to the held 0 would give 5.
  EXPECT_FLOAT_EQ(father->speed(), 0);
  father->OnTriggerExit2D(*slow);
  EXPECT_FLOAT_EQ(father->speed(), 3);
  EXPECT_EQ(father->speedTriggerCount(), 0u);
  father->OnTriggerExit2D(*slow);  // never entered: nothing changes
  EXPECT_FLOAT_EQ(father->speed(), 3);
}

// One row of the contact table. attackBoxSelf says whether the vehicle's own body hurts, and
// byPart makes him touch a separate part instead of the body.
struct ContactCase {
  const char* name;
  CarState carState;
  bool attackBoxSelf;
  bool byPart;
  bool duringBoom;
  bool invincible;
  bool kills;
};

class FatherContactTest : public FatherRoadTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(FatherContactTest, AnEntityHurtsHimOnlyWhenItCanAttack) {
  const ContactCase& c = GetParam();
  GameObject* carObj = engine.CreateGameObject("Car");
  carObj->transform().SetLocalScale({-1, 1, 1});  // coming from the front, moving left
  auto* car = carObj->AddComponent<CommonCar>();
  car->carState = c.carState;
  car->isAttackBoxSelf = c.attackBoxSelf;
  Collider2D* touched = carObj->AddComponent<BoxCollider2D>();
  if (c.byPart) {
    GameObject* tool = engine.CreateGameObject("Tool", &carObj->transform());
    // The part sits on a child object and has to know its vehicle, because that vehicle's state
    // decides whether the touch counts. In the "Weapon" row the body is harmless and the part
    // still kills.
    tool->AddComponent<CarParts>()->SetBody(car->GetHandle<CommonCar>());
    touched = tool->AddComponent<BoxCollider2D>();
  }
  father->isDuringBoom = c.duringBoom;
  father->invincibility = c.invincible;
  father->OnTriggerStay2D(*touched);
  EXPECT_EQ(father->alive(), !c.kills);
  EXPECT_EQ(dad->transform().Find("Shadow")->gameObject().activeSelf(), !c.kills);
  if (c.kills) {
    // The direction is that of the vehicle: the mirrored scale makes it move left, which is -1.
    EXPECT_EQ(dad->GetComponent<Animator>()->GetInteger("CarDirection"), -1);
  }
}

// The name of a row becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FatherContactTest,
    ::testing::Values(ContactCase{"Body", CarState::Normal, true, false, false, false, true},
                      ContactCase{"KickedOff", CarState::KickOff, true, false, false, false, false},
                      ContactCase{"Hidden", CarState::Hide, true, false, false, false, false},
                      ContactCase{"DuringBomb", CarState::Normal, true, false, true, false, false},
                      ContactCase{"Invincible", CarState::Normal, true, false, false, true, false},
                      ContactCase{"HarmlessBody", CarState::Normal, false, false, false, false, false},
                      ContactCase{"Weapon", CarState::Normal, false, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FatherRoadTest, ASlipOutsideTheRunningStateStillKillsHim) {
  int deaths = 0;
  auto c = state->onDeathEvent.Subscribe([&] { ++deaths; });
  // The drop takes him out of Run and leaves a fall pending, so the slip must win over both.
  father->addDadEvent(DadEvent::FrontDrop);
  Frames(2);
  ASSERT_EQ(StateName(), "FrontRun");
  GameObject* puke = engine.CreateGameObject("Puke");
  puke->SetLayer(Layers::NameToLayer("Puke"));
  auto* box = puke->AddComponent<BoxCollider2D>();
  box->isTrigger = true;
  puke->transform().SetPosition(dad->transform().position() + Vec3{0, 1, 0});
  Frames(3);  // the contact arrives after a fixed step
  EXPECT_FALSE(father->alive());
  EXPECT_FALSE(dad->transform().Find("Shadow")->gameObject().activeSelf());
  // alive() turns false at the contact, while the death event follows later, so it needs a wait of
  // its own.
  ASSERT_TRUE(StepUntil([&] { return deaths > 0; }, 3));
  EXPECT_EQ(StateName(), "Slip");
  // Dead: the drop timer was cancelled, so he never falls.
  Seconds(4);
  EXPECT_EQ(StateName(), "Slip");
  EXPECT_EQ(deaths, 1);
}

TEST_F(FatherRoadTest, AnUncaughtSpitLeavesPukeAtThePukePointAndACaughtOneDoesNot) {
  int pukes = 0;
  Handle<GameObject> made;
  engine.RegisterPrefab("Puke", [&](GameObject& g) {
    ++pukes;
    made = g.GetHandle();
  });
  int ends = 0;
  auto c = father->onEndSpitEvent.Subscribe([&] { ++ends; });
  father->addDadEvent(DadEvent::Spit);
  EXPECT_EQ(status->spitCount, 1);
  EXPECT_TRUE(TipShown("RightTip"));
  Seconds(2.05);
  EXPECT_EQ(Tip("RightTip")->state, 1);  // urgent after 2 s
  ASSERT_TRUE(StepUntil([&] { return ends > 0; }, 3));
  EXPECT_EQ(pukes, 1);
  ASSERT_TRUE(made);
  EXPECT_NEAR(made->transform().position().x, dad->transform().Find("PukePos")->position().x, 1e-4);
  EXPECT_FALSE(TipShown("RightTip"));

  ASSERT_TRUE(StepUntil([&] { return state->isRun(); }, 2));
  father->addDadEvent(DadEvent::Spit);
  Frames(2);
  ASSERT_TRUE(father->canSupportSpit());
  EXPECT_TRUE(father->SupportSpit());
  // Supporting the spit does not finish it; the catch is reported separately and closes the
  // window. The spit still ends with its event, but without another puke.
  father->CatchSpitSuccessfully();
  EXPECT_FALSE(father->canSupportSpit());
  ASSERT_TRUE(StepUntil([&] { return ends > 1; }, 4));
  EXPECT_EQ(pukes, 1);
}

TEST_F(FatherRoadTest, TheCartSwitchesHisTrailWhichCopiesWhatIsShownAndLeavesTheRestAlone) {
  auto* trail = dad->GetComponent<ShowShadowTail>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(father->tail.Get(), trail);
  EXPECT_FALSE(trail->enabled());
  // The shadow has to be hidden before the trail starts, since the check below expects copies of
  // the body sprite and nothing else.
  dad->transform().Find("Shadow")->gameObject().SetActive(false);  // as on the cart
  father->SetTailShadow(true);
  EXPECT_TRUE(trail->enabled());
  Frames(12);
  ASSERT_FALSE(trail->meshInfoList.empty());
  for (const auto& copy : trail->meshInfoList) EXPECT_EQ(copy.sprite, "father");
  // Only the trail: his body still takes hits.
  EXPECT_TRUE(dad->GetComponent<BoxCollider2D>()->enabled());
  father->SetTailShadow(false);
  EXPECT_FALSE(trail->enabled());
  // Switching off drops the copies at once, so no frozen images are left on the road.
  EXPECT_TRUE(trail->meshInfoList.empty());
}

}  // namespace
}  // namespace hw::test
