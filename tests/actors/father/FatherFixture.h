/*
 * Gives the father tests a ready world and short ways to look into it. SetUp registers the
 * component types and creates the objects he depends on, but not the father himself. A derived
 * fixture calls MakeFather after SetUp, and the lookup helpers work from then on because they go
 * through dad.
 */
#pragma once
// A father built from his template, headless, with a timer manager ticking once per frame,
// a walk record, run statistics and an event generator whose switch the test sets.
#include <memory>
#include <string>

#include "actors/entity/ShowShadowTail.h"
#include "actors/father/FatherComponents.h"
#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStateControl.h"
#include "actors/father/FatherStatus.h"
#include "actors/father/FatherTipControl.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "foundation/timer/TimerMgr.h"
#include "run/event/GameEventMgr.h"
#include "run/stats/GameDataMgr.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

class FatherFixture : public EngineFixture {
 protected:
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(engine);
  Connection tick;
  FatherStatus* status = nullptr;
  GameDataMgr* stats = nullptr;
  GameEventMgr* events = nullptr;
  GameObject* dad = nullptr;
  FatherGameControl* father = nullptr;
  FatherStateControl* state = nullptr;

  void SetUp() override {
    RegisterAnimComponents();
    RegisterPhysicsComponents();
    RegisterRenderTypes();
    RegisterFatherComponents();
    ShowShadowTail::Register();  // his cart trail
    // The lambda holds its own shared pointer, so the manager stays alive as long as the system
    // can call it, whatever happens to the fixture.
    auto t = timers;
    tick = engine.AddSystem(Phase::Tick, [t] { t->Tick(); });
    GameObject* system = engine.CreateGameObject("System");
    status = system->AddComponent<FatherStatus>();
    stats = system->AddComponent<GameDataMgr>();
    events = system->AddComponent<GameEventMgr>();
  }
  void TearDown() override { tick.Disconnect(); }

  // Builds him, wires him and lets him start running.
  void MakeFather(FatherGameControl::Collaborators c = {}) {
    dad = engine.Instantiate("Father");
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(dad, nullptr);
    father = dad->GetComponent<FatherGameControl>();
    state = dad->GetComponent<FatherStateControl>();
    ASSERT_NE(father, nullptr);
    ASSERT_NE(state, nullptr);
    // Empty slots alone are filled, so a test can pass its own collaborator and take the defaults
    // for the others.
    if (!c.status) c.status = status->GetHandle<FatherStatus>();
    if (!c.gameDataMgr) c.gameDataMgr = stats->GetHandle<GameDataMgr>();
    if (!c.eventMgr) c.eventMgr = events->GetHandle<GameEventMgr>();
    if (!c.timerMgr) c.timerMgr = timers;
    father->SetCollaborators(std::move(c));
    // Enabling comes after the wiring, so he never runs a frame without his collaborators. The
    // three frames then bring him into his running state.
    father->SetEnabled(true);
    Frames(3);
  }

  std::string StateName() const { return dad->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name; }
  FatherTipControl* Tip(const char* name) const {
    return dad->transform().Find(name)->gameObject().GetComponent<FatherTipControl>();
  }
  bool TipShown(const char* name) const {
    // Looks at the child "Node", not at the tip's own object: a hidden tip stays active and goes
    // on judging.
    return dad->transform().Find(std::string(name) + "/Node")->gameObject().activeSelf();
  }
  // Frames until pred holds, at most maxSeconds; false when it never did.
  template <class P>
  bool StepUntil(P pred, double maxSeconds = 6) {
    // Counts frames at 60 per second, so the default of 6 s allows 360 steps. The predicate is
    // tested before a step, and once more after the last one.
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      if (pred()) return true;
      engine.Step();
    }
    return pred();
  }
};

}  // namespace hw::test
