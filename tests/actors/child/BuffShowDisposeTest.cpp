/*
 * Drives a BuffShowDispose on a child object through the BuffManager's three show events and
 * checks two outputs, the shadow tail's enabled flag and the animator's AddSpeed bool. The steps
 * run in sequence on the same objects, so each expectation builds on the state the step before
 * left behind.
 */
#include <gtest/gtest.h>

#include "actors/child/BuffShowDispose.h"
#include "actors/child/ChildStateControl.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "actors/entity/ShowShadowTail.h"
#include "run/buff/BuffManager.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class BuffShowDisposeTest : public EngineFixture {};

// The three tail buffs share one handler without a count.
TEST_F(BuffShowDisposeTest, TheShadowTailGoesOffWhenAnyOfItsBuffsEnds) {
  GameObject* g = engine.CreateGameObject("Child");
  auto* animator = g->AddComponent<Animator>();
  animator->SetController(AnimSystem::For(engine).LoadController("Child"));
  auto* state = g->AddComponent<ChildStateControl>();
  auto* tail = g->AddComponent<ShowShadowTail>();
  tail->SetEnabled(false);
  auto* buffs = g->AddComponent<BuffManager>();
  auto* show = g->AddComponent<BuffShowDispose>();
  show->_tail = tail->GetHandle<ShowShadowTail>();
  show->_stateControl = state->GetHandle<ChildStateControl>();
  // Toggled off and on so that its enable step runs again with the tail and state handles already
  // assigned.
  show->SetEnabled(false);
  show->SetEnabled(true);  // finds the manager on its own object
  Frames(1);
  struct Step {
    Event<BuffEffectType>* event;
    BuffEffectType type;
    bool tailOn;
  };
  const Step steps[] = {
      {&buffs->onAddBuffShowDispose, BuffEffectType::SprintByCart, true},
      {&buffs->onAddBuffShowDispose, BuffEffectType::AddSpeed, true},
      {&buffs->onRemoveBuffShowDispose, BuffEffectType::AddSpeed, false},  // the sprint goes on, the tail does not
      {&buffs->onBuffEffectReactive, BuffEffectType::SprintByCart, true},
      {&buffs->onRemoveBuffShowDispose, BuffEffectType::TailShadowEffect, false},
      {&buffs->onAddBuffShowDispose, BuffEffectType::AddBottleCap, false},  // no handler: ignored
  };
  // The events are raised directly instead of through addBuff, so the result shows the handler's
  // own reaction and not the manager's bookkeeping.
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.type));
    s.event->Raise(s.type);
    EXPECT_EQ(tail->enabled(), s.tailOn);
    EXPECT_EQ(animator->GetBool("AddSpeed"), s.tailOn);
  }
  show->SetEnabled(false);
  // The last step left the tail off, so a subscription that was still live would turn it on here
  // and fail the check.
  buffs->onAddBuffShowDispose.Raise(BuffEffectType::AddSpeed);
  EXPECT_FALSE(tail->enabled()) << "no longer listening once disabled";
}

}  // namespace
}  // namespace hw::test
