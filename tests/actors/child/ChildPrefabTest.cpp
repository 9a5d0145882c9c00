#include <gtest/gtest.h>

#include "actors/child/Child.h"
#include "actors/child/ChildComponents.h"
#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

TEST_F(EngineFixture, ChildTemplateBuildsTheChildWithItsControllerOff) {
  RegisterAnimComponents();
  RegisterPhysicsComponents();
  RegisterRenderTypes();
  RegisterChildComponents();
  GameObject* child = engine.Instantiate("Child");
  ASSERT_NE(child, nullptr);
  auto* control = child->GetComponent<ChildGameControl>();
  ASSERT_NE(control, nullptr);
  // The level switches it on.
  EXPECT_FALSE(control->enabled());
  EXPECT_EQ(control->stateControl.Get(), child->GetComponent<ChildStateControl>());
  auto* body = child->GetComponent<BoxCollider2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isTrigger);
  ASSERT_NE(child->GetComponent<Animator>(), nullptr);
  EXPECT_NE(child->GetComponent<Animator>()->runtimeAnimatorController(), nullptr);
  EXPECT_EQ(child->GetComponent<Child>()->childGameControl.Get(), control);
}

}  // namespace
}  // namespace hw::test
