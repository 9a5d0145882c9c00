/*
 * Checks three small component helpers inside a real engine: creation that happens once,
 * activation passed on to callbacks, and a count of holders that enables a target. Start runs only
 * when the engine steps, so the creation tests step it, while activation and enabling take effect
 * within the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/util/BaseBehaviour.h"
#include "foundation/util/CountToActiveBehaviour.h"
#include "foundation/util/EntityLifecycleListener.h"

namespace hw {
namespace {

class Screen : public BaseBehaviour {
 public:
  int created = 0;
  int starts = 0;

 protected:
  void Start() override {
    // The base Start is what runs OnCreated when it has not run yet, so an override that leaves
    // this call out would lose creation.
    BaseBehaviour::Start();
    ++starts;
  }
  void OnCreated() override { ++created; }
};

class Widget : public Component {};

TEST(BaseBehaviourTest, OnCreatedRunsOnceOnFirstStart) {
  Engine engine(1);
  auto* screen = engine.CreateGameObject("screen")->AddComponent<Screen>();
  EXPECT_EQ(screen->created, 0);
  engine.Step();
  EXPECT_EQ(screen->created, 1);
  EXPECT_EQ(screen->starts, 1);
  EXPECT_TRUE(screen->hasCreated);
  screen->gameObject().SetActive(false);
  screen->gameObject().SetActive(true);
  engine.Step();
  EXPECT_EQ(screen->created, 1);
}

TEST(BaseBehaviourTest, AnEarlierCreateKeepsStartFromRepeatingIt) {
  Engine engine(1);
  auto* screen = engine.CreateGameObject("screen")->AddComponent<Screen>();
  screen->EnsureCreated();  // a screen shown before its first start
  EXPECT_EQ(screen->created, 1);
  // Start still runs in this step, but finds the creation done and skips it.
  engine.Step();
  EXPECT_EQ(screen->created, 1);
  EXPECT_EQ(screen->starts, 1);
}

TEST(EntityLifecycleListenerTest, RelaysActivationOfItsObject) {
  Engine engine(1);
  auto* go = engine.CreateGameObject("entity");
  auto* listener = go->AddComponent<EntityLifecycleListener>();
  std::vector<std::string> seen;
  listener->onActive = [&] { seen.push_back("active"); };
  listener->onDeactive = [&] { seen.push_back("deactive"); };
  go->SetActive(false);
  go->SetActive(true);
  // Disabling the component alone also counts as deactivation, which gives the third entry
  // although the object stays active.
  listener->SetEnabled(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"deactive", "active", "deactive"}));
}

TEST(EntityLifecycleListenerTest, UnsetCallbacksAreSkipped) {
  Engine engine(1);
  auto* go = engine.CreateGameObject("entity");
  go->AddComponent<EntityLifecycleListener>();
  // No callback is set, so the test passes if both switches return without trying to call one.
  go->SetActive(false);
  go->SetActive(true);
  SUCCEED();
}

TEST(CountToActiveBehaviourTest, EnablesWhileAnyOwnerHoldsIt) {
  Engine engine(1);
  auto* go = engine.CreateGameObject("hud");
  auto* widget = go->AddComponent<Widget>();
  widget->SetEnabled(false);
  auto* counter = go->AddComponent<CountToActiveBehaviour<Widget>>();
  counter->target = widget->GetHandle<Widget>();

  struct Step {
    bool show;
    bool enabledAfter;
    int countAfter;
  };
  // Two shows need two hides: the first leaves the count at 1 and the widget enabled, the second
  // disables it. The extra hide stops at 0 instead of going to -1, so a single show afterwards is
  // enough to enable it again.
  const Step steps[] = {
      {true, true, 1}, {true, true, 2}, {false, true, 1}, {false, false, 0}, {false, false, 0}, {true, true, 1},
  };
  int i = 0;
  for (const auto& s : steps) {
    s.show ? counter->Show() : counter->Hide();
    EXPECT_EQ(widget->enabled(), s.enabledAfter) << "step " << i;
    EXPECT_EQ(counter->count, s.countAfter) << "step " << i;
    ++i;
  }
}

TEST(CountToActiveBehaviourTest, ADestroyedTargetOnlyCounts) {
  Engine engine(1);
  auto* go = engine.CreateGameObject("hud");
  auto* widget = go->AddComponent<Widget>();
  // Placed on an object of its own so that it outlives the target.
  auto* counter = engine.CreateGameObject("counter")->AddComponent<CountToActiveBehaviour<Widget>>();
  counter->target = widget->GetHandle<Widget>();
  engine.DestroyImmediate(go);
  // The handle is stale by now, so the count goes to 1 and back to 0 with no widget to switch.
  counter->Show();
  counter->Hide();
  EXPECT_EQ(counter->count, 0);
}

}  // namespace
}  // namespace hw
