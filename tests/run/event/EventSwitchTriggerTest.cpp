/*
 * Creates switches from templates and checks their two effects on the generator: creation updates
 * forbidCarPosX, and the father's collider passing through one changes eventSwitch.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "run/trigger/EventSwitchTrigger.h"
#include "tests/run/event/EventFixture.h"

namespace hw::test {
namespace {

class EventSwitchTriggerTest : public EventFixture {
 protected:
  // Through a template, so the switch is set before the creation hook as a scene sets it.
  EventSwitchTrigger* MakeSwitch(float x, bool on) {
    // The value is fixed inside the template, so on and off each need a name of their own.
    const std::string name = on ? "test/SwitchOn" : "test/SwitchOff";
    if (!engine.HasPrefab(name))
      engine.RegisterPrefab(name, [on](GameObject& g) {
        g.AddComponent<BoxCollider2D>()->isTrigger = true;
        g.AddComponent<EventSwitchTrigger>()->eventSwitch = on;
      });
    InstantiateParams params;
    params.hasPosition = true;
    params.position = {x, 0, 0};
    GameObject* g = engine.Instantiate(name, params);
    return g->GetComponent<EventSwitchTrigger>();
  }
};

TEST_F(EventSwitchTriggerTest, LastCreatedSetsTheForbidPoint) {
  Build();
  MakeSwitch(80, false);
  ASSERT_TRUE(mgr->forbidCarPosX.has_value());
  EXPECT_FLOAT_EQ(*mgr->forbidCarPosX, 80);
  // Creation order decides, not position: the switch at 2 clears the point set at 80, and the one
  // at 120 then sets it again.
  MakeSwitch(2, true);
  EXPECT_FALSE(mgr->forbidCarPosX.has_value());
  MakeSwitch(120, false);
  EXPECT_FLOAT_EQ(mgr->forbidCarPosX.value_or(-1), 120);
}

TEST_F(EventSwitchTriggerTest, TheFatherWalkingThroughSwitchesTheGenerator) {
  Build();
  // Without a collider of his own the father would touch neither switch.
  father->gameObject().AddComponent<BoxCollider2D>()->isTrigger = true;
  MakeSwitch(3, true);
  MakeSwitch(9, false);
  run->onStartLevelEvent.Raise();
  EXPECT_FALSE(mgr->eventSwitch);
  // These waits depend on his walking speed: he must pass 3 within one second and 9 within three.
  Seconds(1);
  EXPECT_TRUE(mgr->eventSwitch);
  EXPECT_FALSE(releases.empty());
  Seconds(2);
  EXPECT_FALSE(mgr->eventSwitch);
  const std::size_t n = releases.size();
  Seconds(5);
  EXPECT_EQ(releases.size(), n);
}

}  // namespace
}  // namespace hw::test
