/*
 * Checks triggers that change the scene: flipping objects, raising events, sending messages,
 * hiding controls and registering interactions with a child. The first group walks bodies through
 * an area and counts the effects per entry, with layer masks or the kind of player deciding who
 * counts. The InteractTriggerTest group builds its trigger by hand, because there it matters
 * whether the listener or the enabled trigger comes first. Registration is read from the child's
 * own list, and the count field decides whether an interaction took effect.
 */
#include <gtest/gtest.h>

#include "run/trigger/ActiveFlipTrigger.h"
#include "run/trigger/ChildEnterTrigger.h"
#include "run/trigger/CommonPlayerInteractTrigger.h"
#include "run/trigger/EntityEnterTrigger.h"
#include "run/trigger/HidUITrigger.h"
#include "run/ui/UIControl.h"
#include "tests/run/trigger/TriggerTestDoubles.h"

namespace hw::test {
namespace {

// Layer numbers, not masks. SetLayer takes 9 itself, while a trigger's mask takes 1u << 9 = 512,
// which shares no bit with 1u << 4 = 16.
constexpr int kChildLayer = 9;
constexpr int kOtherLayer = 4;

// A component whose enabled flag can be flipped and which counts the "Hit" messages it receives.
class Counter : public Component {
 public:
  int calls = 0;

 protected:
  void Awake() override {
    // The name must match the entry in onChildEnterMessages exactly, or the message never reaches
    // the counter.
    RegisterHandler("Hit", [this] { ++calls; });
  }
};

using SceneTriggerTest = TriggerFixture;

TEST_F(SceneTriggerTest, FlipOnceOrAtEveryEntryByLayer) {
  struct Case {
    bool multi;
    std::vector<bool> activeAfterEachEntry;
  };
  // With multi off, the first entry switches the lamp off and later ones change nothing, so
  // triggerCount ends at 1. With multi on, each entry flips it again: off, on, off, and the count
  // is 3.
  const Case cases[] = {{false, {false, false, false}}, {true, {false, true, false}}};
  for (const auto& c : cases) {
    auto* flip = Area<ActiveFlipTrigger>();
    flip->targetLayer = 1u << kChildLayer;
    flip->multiTrigger = c.multi;
    GameObject* lamp = engine.CreateGameObject("Lamp");
    auto* renderer = lamp->AddComponent<Counter>();
    // Two separate switches are flipped: the active flag of the object and the enabled flag of the
    // component on it. Both have to follow the same sequence.
    flip->objects = {lamp->GetHandle()};
    flip->components = {renderer->GetHandle<Component>()};
    GameObject* other = Body("Dog", kOtherLayer);
    MoveTo(*other->transform().gameObject().GetComponent<BoxCollider2D>(), 0);
    EXPECT_TRUE(lamp->activeSelf()) << "a layer outside the mask";
    GameObject* child = Body("Child", kChildLayer);
    auto* body = child->GetComponent<BoxCollider2D>();
    for (std::size_t i = 0; i < c.activeAfterEachEntry.size(); ++i) {
      MoveTo(*body, 0);
      EXPECT_EQ(lamp->activeSelf(), c.activeAfterEachEntry[i]) << "multi " << c.multi << " entry " << i;
      EXPECT_EQ(renderer->enabled(), c.activeAfterEachEntry[i]) << "multi " << c.multi << " entry " << i;
      // The body has to leave before the next round, since only a new entry can trigger again.
      MoveTo(*body, -100);
    }
    EXPECT_EQ(flip->triggerCount, c.multi ? 3 : 1);
    // Both cases put their area and bodies at the same place, so everything is removed at once;
    // leftovers of the first case would otherwise meet the trigger of the second.
    for (GameObject* g : {&flip->gameObject(), lamp, other, child}) engine.DestroyImmediate(g);
  }
}

TEST_F(SceneTriggerTest, EntityEnterIgnoresOtherLayersThenFiresOnceAndMayDestroyItself) {
  auto* enter = Area<EntityEnterTrigger>();
  enter->targetLayer = 1u << kChildLayer;
  enter->autoTriggerDestory = true;
  int raised = 0;
  ScopedConnection c = enter->onTriggerEvent.Subscribe([&] { ++raised; });
  // The trigger may destroy its own object during the child's entry, so the area is checked
  // through a handle. The enter pointer must not be read after that move.
  Handle<GameObject> area = enter->gameObject().GetHandle();
  GameObject* dog = Body("Dog", kOtherLayer);
  MoveTo(*dog->GetComponent<BoxCollider2D>(), 0);
  EXPECT_FALSE(enter->triggerState);
  EXPECT_EQ(raised, 0);
  GameObject* child = Body("Child", kChildLayer);
  MoveTo(*child->GetComponent<BoxCollider2D>(), 0);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(area);
}

// Starts with multipleTrigger left at its default: two entries raise one event. The flag is then
// set on a trigger that has already fired, and the third entry raises the second event, so the
// flag has to be read at entry time.
TEST_F(SceneTriggerTest, EntityEnterWithMultipleTriggerFiresAtEveryEntry) {
  auto* enter = Area<EntityEnterTrigger>();
  enter->targetLayer = 1u << kChildLayer;
  int raised = 0;
  ScopedConnection c = enter->onTriggerEvent.Subscribe([&] { ++raised; });
  auto* body = Body("Child", kChildLayer)->GetComponent<BoxCollider2D>();
  for (int i = 0; i < 2; ++i) {
    MoveTo(*body, 0);
    MoveTo(*body, -100);
  }
  EXPECT_EQ(raised, 1);
  enter->multipleTrigger = true;
  MoveTo(*body, 0);
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(enter->triggerState);
}

TEST_F(SceneTriggerTest, ChildEnterRaisesItsEventsAndSendsTheSceneMessages) {
  auto* trigger = Area<ChildEnterTrigger>();
  auto* target = engine.CreateGameObject("Target")->AddComponent<Counter>();
  // Targets are plain objects and need no collider: the message goes to them because they are
  // listed, not because they touch the area.
  trigger->onChildEnterTargets = {target->gameObject().GetHandle()};
  trigger->onChildEnterMessages = {"Hit"};
  int enters = 0, exits = 0;
  ScopedConnection a = trigger->onChildEnter.Subscribe([&] { ++enters; });
  ScopedConnection b = trigger->onChildExit.Subscribe([&] { ++exits; });
  WalkingFather* father = Father();
  MoveTo(*father, 0);
  EXPECT_EQ(enters, 0);
  WalkingChild* child = Child();
  MoveTo(*child, 0);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(target->calls, 1);
  MoveTo(*child, -100);
  EXPECT_EQ(exits, 1);
  // Still 1: leaving raises onChildExit but sends no message to the targets.
  EXPECT_EQ(target->calls, 1);
}

TEST_F(SceneTriggerTest, HidUIHidesTheControlsWhileTheFatherIsInside) {
  auto* ui = engine.CreateGameObject("UI")->AddComponent<UIControl>();
  GameObject* holder = engine.CreateGameObject("Controls");
  // The trigger reaches the holder only through the UIControl, which switches the objects in this
  // array.
  ui->gameControlUIArr = {holder->GetHandle()};
  auto* trigger = Area<HidUITrigger>();
  trigger->SetUIControl(ui->GetHandle<UIControl>());
  WalkingChild* child = Child();
  MoveTo(*child, 0);
  EXPECT_TRUE(holder->activeSelf());
  WalkingFather* father = Father();
  MoveTo(*father, 0);
  EXPECT_FALSE(holder->activeSelf());
  MoveTo(*father, -100);
  EXPECT_TRUE(holder->activeSelf());
}

// Builds interaction triggers and listening children for layer 9. Tests choose the order in which
// the two appear.
class InteractTriggerTest : public TriggerFixture {
 protected:
  // With active false, the object is inactive before its components are added, so size and mask
  // are in place before the first activation. A test can also put a child inside the area
  // beforehand.
  CommonPlayerInteractTrigger* MakeTrigger(bool active) {
    GameObject* g = engine.CreateGameObject("Interact");
    g->SetActive(active);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 4};
    auto* t = g->AddComponent<CommonPlayerInteractTrigger>();
    t->layerMask = 1u << kChildLayer;
    return t;
  }
  // The listener sits on the same object as the collider, so an overlap found by layer leads
  // straight to it.
  WalkingChild* ChildOnLayer() {
    GameObject* g = Body("Child", kChildLayer);
    return g->AddComponent<WalkingChild>();
  }
};

TEST_F(InteractTriggerTest, EnablingRegistersWithListenersAlreadyInsideAndDisablingLeavesThem) {
  WalkingChild* child = ChildOnLayer();
  MoveTo(*child, 0);
  CommonPlayerInteractTrigger* trigger = MakeTrigger(false);
  // No frame runs between activation and the check, so the registration has to happen inside
  // SetActive, from a query for what already overlaps. Disabling likewise has to unregister within
  // its own call.
  trigger->gameObject().SetActive(true);
  EXPECT_TRUE(child->Registered(trigger));
  trigger->SetEnabled(false);
  EXPECT_FALSE(child->Registered(trigger));
}

TEST_F(InteractTriggerTest, TheMaskFiltersTheOverlapQuery) {
  // The child stands in the area as before, but layer 4 gives bit 16 against a mask of 512, so the
  // query must pass it over.
  GameObject* g = Body("Child", kOtherLayer);
  auto* child = g->AddComponent<WalkingChild>();
  MoveTo(*child, 0);
  CommonPlayerInteractTrigger* trigger = MakeTrigger(false);
  trigger->gameObject().SetActive(true);
  EXPECT_FALSE(child->Registered(trigger));
}

TEST_F(InteractTriggerTest, EntryRegistersAndExitUnregisters) {
  // The trigger is active while the child is still at -100, so only the contacts of the later
  // moves can register and unregister it.
  CommonPlayerInteractTrigger* trigger = MakeTrigger(true);
  WalkingChild* child = ChildOnLayer();
  Frames(1);
  MoveTo(*child, 0);
  EXPECT_TRUE(child->Registered(trigger));
  MoveTo(*child, -100);
  EXPECT_FALSE(child->Registered(trigger));
}

TEST_F(InteractTriggerTest, TriggerActsOnlyWhenAHandlerRaisedTheCount) {
  CommonPlayerInteractTrigger* trigger = MakeTrigger(true);
  WalkingChild* child = ChildOnLayer();
  MoveTo(*child, 0);
  // A count left over from earlier must not pass for a handled interaction: with no handler
  // raising it, Trigger leaves it at 0 and returns false, and the child stays registered.
  trigger->count = 5;
  int handled = 0;
  ScopedConnection c = trigger->onTriggerHandle.Subscribe([&] { ++handled; });
  EXPECT_FALSE(trigger->Trigger(*child));
  EXPECT_EQ(trigger->count, 0);
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(child->Registered(trigger));

  // The first handler remains subscribed and this one takes the count from 0 to 1, which is what
  // makes Trigger return true and take the trigger off the child's list.
  ScopedConnection raise = trigger->onTriggerHandle.Subscribe([&] { ++trigger->count; });
  EXPECT_TRUE(trigger->Trigger(*child));
  EXPECT_FALSE(child->Registered(trigger));  // one-off
}

}  // namespace
}  // namespace hw::test
