/*
 * These tests check which enter, stay and exit events colliders send, to whom and in what order.
 * Each one places boxes, runs single physics steps and compares the lines that ContactLog wrote to
 * the trace; TakeLines empties the trace, so a comparison sees only what happened since the last
 * call. Unless a test says otherwise, boxes are 1 by 1 triggers, so two on the same height overlap
 * while their centres are less than 1 apart. The parameterised suites cover colliders that leave
 * while touching and callbacks that change the scene during dispatch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lines = std::vector<std::string>;

class TriggerContactTest : public PhysicsFixture {};

TEST_F(TriggerContactTest, EnterOnceStayEveryStepExitWhenMovedApart) {
  GameObject* a = Box("A", {0, 0});
  // A second listener on the same object: both hear of each contact, in the order they were added,
  // before the other side does.
  a->AddComponent<ContactLog>(t, "#2");
  // B is not a trigger; A's trigger alone is enough for both sides to get events.
  GameObject* b = Box("B", {5, 0}, false);
  PhysicsSteps(2);
  EXPECT_THAT(TakeLines(), IsEmpty());

  // The centres are 0.8 apart and the half widths add up to 1, so the boxes overlap by 0.2. At 1.2
  // further down they are 0.2 apart.
  b->transform().SetPosition({0.8f, 0});
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), ElementsAre("A enter B", "A#2 enter B", "B enter A"));

  for (int step = 0; step < 3; ++step) {
    PhysicsSteps();
    EXPECT_THAT(TakeLines(), ElementsAre("A stay B", "A#2 stay B", "B stay A")) << "step " << step;
  }

  b->transform().SetPosition({1.2f, 0});
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), ElementsAre("A exit B", "A#2 exit B", "B exit A"));
  PhysicsSteps(2);
  EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(TriggerContactTest, StaysFollowPhysicsStepsNotFrames) {
  Box("A", {0, 0});
  Box("B", {0.5f, 0});
  // Sixty frames of 1/60 s hold fifty fixed steps: one enter and forty-nine stays per side.
  Frames(60);
  // Only A's lines are counted; B gets the mirrored ones.
  int enters = 0, stays = 0;
  for (auto& l : t.lines) {
    enters += l == "A enter B";
    stays += l == "A stay B";
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(stays, 49);
}

TEST_F(TriggerContactTest, OnlyPairsWithATriggerReportAndNeverWithinOneObject) {
  struct Case {
    bool aTrigger, bTrigger, reports;
  };
  for (Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "A trigger " << c.aTrigger << ", B trigger " << c.bTrigger);
    GameObject* a = Box("A", {0, 0}, c.aTrigger);
    GameObject* b = Box("B", {0.5f, 0.5f}, c.bTrigger);
    PhysicsSteps();
    EXPECT_EQ(!TakeLines().empty(), c.reports);
    // Clears the row before the next one starts. The exits this sends are thrown away by the
    // TakeLines below.
    engine.DestroyImmediate(a);
    engine.DestroyImmediate(b);
    TakeLines();
  }
  // Two triggers on one object cover each other fully and still report nothing.
  GameObject* both = Box("Self", {0, 0});
  both->AddComponent<BoxCollider2D>()->isTrigger = true;
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(TriggerContactTest, EdgesThatOnlyComeCloseDoNotTouch) {
  Box("A", {0, 0});
  Box("B", {1.01f, 0});  // Box2D's polygon skin would count this gap as contact
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(TriggerContactTest, LayerMatrixFiltersPairsAndAChangeEndsAContact) {
  const int father = Layers::NameToLayer("Father");
  const int barrier = Layers::NameToLayer("Barrier");
  ASSERT_GE(father, 0);
  ASSERT_GE(barrier, 0);
  // The pair is set in one order and read back in the other, so the matrix must be symmetric.
  Physics2D::IgnoreLayerCollision(engine, father, barrier);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(engine, barrier, father));

  Box("F", {0, 0}, true, {1, 1}, father);
  Box("W", {0.5f, 0}, false, {1, 1}, barrier);
  // Neither D nor W is a trigger, so the two have no events with each other and only the pairs
  // with F count.
  Box("D", {-0.5f, 0}, false, {1, 1}, 0);
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), ElementsAre("F enter D", "D enter F"));

  // The boxes have overlapped all along, so lifting the filter starts the contact at the next step
  // with an enter, listed after the older pair.
  Physics2D::IgnoreLayerCollision(engine, father, barrier, false);
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), ElementsAre("F stay D", "D stay F", "F enter W", "W enter F"));

  // Filtering a pair that is in contact ends it with an exit at the next step, though nothing
  // moved.
  Physics2D::IgnoreLayerCollision(engine, 0, father);
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), ElementsAre("F exit D", "D exit F", "F stay W", "W stay F"));
}

TEST_F(TriggerContactTest, EventsGoInTheOrderPairsFirstTouched) {
  // C is created first but touches last: its pairs follow the older pair.
  GameObject* c = Box("C", {10, 0});
  Box("A", {0, 0});
  Box("B", {0.5f, 0});
  PhysicsSteps();
  TakeLines();
  c->transform().SetPosition({0.25f, 0});
  PhysicsSteps();
  // Pairs go by when they first touched, but within a pair the object created first is told first,
  // which is why C comes before A and B.
  EXPECT_THAT(TakeLines(), ElementsAre("A stay B", "B stay A", "C enter A", "A enter C", "C enter B", "B enter C"));
}

TEST_F(TriggerContactTest, InactiveOrDisabledCollidersGetNoContacts) {
  Box("A", {0, 0});
  GameObject* off = Box("Off", {0.5f, 0});
  off->SetActive(false);
  GameObject* disabled = Box("Disabled", {-0.5f, 0});
  Collider(disabled).SetEnabled(false);
  PhysicsSteps(3);
  EXPECT_THAT(TakeLines(), IsEmpty());

  // Only Off is switched on; Disabled still overlaps A and must stay silent.
  off->SetActive(true);
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), ElementsAre("A enter Off", "Off enter A"));
}

// The ways B can drop out of a contact without moving away.
enum class Leave { DisableCollider, DeactivateObject, DeactivateParent, Destroy, DestroyImmediate };

class LeaveWhileTouchingTest : public PhysicsFixture, public testing::WithParamInterface<Leave> {};

TEST_P(LeaveWhileTouchingTest, SendsOneExitToBothSidesAndNothingAfter) {
  GameObject* parent = engine.CreateGameObject("Parent");
  GameObject* a = Box("A", {0, 0});
  GameObject* b = Box("B", {0.5f, 0}, true, {1, 1}, 0, &parent->transform());
  // Two steps bring the contact past its enter, so the next step would normally send a stay.
  PhysicsSteps(2);
  TakeLines();

  switch (GetParam()) {
    case Leave::DisableCollider:
      Collider(b).SetEnabled(false);
      break;
    case Leave::DeactivateObject:
      b->SetActive(false);
      break;
    case Leave::DeactivateParent:
      parent->SetActive(false);
      break;
    case Leave::Destroy:
      engine.Destroy(b);
      break;
    case Leave::DestroyImmediate:
      engine.DestroyImmediate(b);
      break;
  }
  // Taken before another step runs, which separates exits sent inside the call itself from those
  // that come later.
  Lines atOnce = TakeLines();
  PhysicsSteps(3);
  Lines later = TakeLines();
  if (GetParam() == Leave::Destroy) {
    // Destroy waits for the end of the frame, so the frame's step still sees B.
    EXPECT_THAT(atOnce, IsEmpty());
    EXPECT_THAT(later, ElementsAre("A stay B", "B stay A", "A exit B", "B exit A"));
  } else {
    EXPECT_THAT(atOnce, ElementsAre("A exit B", "B exit A"));
    EXPECT_THAT(later, IsEmpty());
  }
  // The contact must be gone from the world's own records too, and A's is the one collider left.
  EXPECT_EQ(PhysicsWorld::Of(engine).contactCount(), 0u);
  EXPECT_EQ(PhysicsWorld::Of(engine).colliderCount(), 1u);
  EXPECT_TRUE(a->GetComponent<BoxCollider2D>()->inWorld());
}

INSTANTIATE_TEST_SUITE_P(Leaves, LeaveWhileTouchingTest,
                         testing::Values(Leave::DisableCollider, Leave::DeactivateObject, Leave::DeactivateParent,
                                         Leave::Destroy, Leave::DestroyImmediate));

TEST_F(TriggerContactTest, ReEnablingAColliderInContactEntersAgain) {
  Box("A", {0, 0});
  GameObject* b = Box("B", {0.5f, 0});
  PhysicsSteps();
  Collider(b).SetEnabled(false);
  // Off and on again between two steps ends the old contact at once. The next step therefore
  // starts a new one with an enter, not a stay.
  Collider(b).SetEnabled(true);
  TakeLines();
  PhysicsSteps();
  EXPECT_THAT(TakeLines(), ElementsAre("A enter B", "B enter A"));
}

// What A's enter callback does to B; the dispatch under way still sees B as it was.
enum class Act { Destroy, DestroyImmediate, Deactivate, MoveAway };

class CallbackChangesTest : public PhysicsFixture, public testing::WithParamInterface<Act> {};

TEST_P(CallbackChangesTest, ApplyAfterTheDispatch) {
  GameObject* a = Box("A", {0, 0});
  GameObject* b = Box("B", {0.5f, 0});
  Box("C", {1.2f, 0});  // touches B only, in a later pair
  // B may be destroyed during the step, so the test asks this handle whether it still exists
  // instead of using the pointer.
  Handle<GameObject> bh = b->GetHandle();
  Log(a).onEnter = [&](Collider2D& other) {
    GameObject& g = other.gameObject();
    // A acts only on B; the callback runs in the middle of the dispatch, before B has heard of A.
    if (g.name() != "B") return;
    switch (GetParam()) {
      case Act::Destroy:
        engine.Destroy(&g);
        break;
      case Act::DestroyImmediate:
        engine.DestroyImmediate(&g);
        break;
      case Act::Deactivate:
        g.SetActive(false);
        break;
      case Act::MoveAway:
        g.transform().SetPosition({50, 0});
        break;
    }
  };
  PhysicsSteps();
  Lines first = TakeLines();
  PhysicsSteps(2);
  Lines later = TakeLines();

  switch (GetParam()) {
    case Act::Destroy:
      // B lives to the end of the frame: its own enters arrive, then the exits.
      EXPECT_THAT(first, ElementsAre("A enter B", "B enter A", "B enter C", "C enter B", "A exit B", "B exit A",
                                     "B exit C", "C exit B"));
      EXPECT_THAT(later, IsEmpty());
      EXPECT_FALSE(bh);
      break;
    case Act::DestroyImmediate:
      // B's components are gone at once; the pair B-C never began, so it never ends.
      EXPECT_THAT(first, ElementsAre("A enter B", "A exit B"));
      EXPECT_THAT(later, IsEmpty());
      EXPECT_FALSE(bh);
      break;
    case Act::Deactivate:
      // B still hears of A because that pair is finished first, but the later pair B-C is dropped
      // without enter or exit. Both exits follow in the same step.
      EXPECT_THAT(first, ElementsAre("A enter B", "B enter A", "A exit B", "B exit A"));
      EXPECT_THAT(later, IsEmpty());
      break;
    case Act::MoveAway:
      // A move doesn't touch the pairs already found in this step, so all the enters arrive and
      // the exits wait for the next step.
      EXPECT_THAT(first, ElementsAre("A enter B", "B enter A", "B enter C", "C enter B"));
      EXPECT_THAT(later, ElementsAre("A exit B", "B exit A", "B exit C", "C exit B"));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Acts, CallbackChangesTest,
                         testing::Values(Act::Destroy, Act::DestroyImmediate, Act::Deactivate, Act::MoveAway));

TEST_F(TriggerContactTest, WorldIsPerEngine) {
  Engine other(7);
  // Layer 0 is set to ignore itself in one engine; the second must keep its default of letting the
  // pair collide.
  Physics2D::IgnoreLayerCollision(engine, 0, 0);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(engine, 0, 0));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(other, 0, 0));
}

}  // namespace
}  // namespace hw::test
