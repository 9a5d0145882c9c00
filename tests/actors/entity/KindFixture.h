#pragma once
// The road of EntityFixture with the entity templates: a template instantiated and wired to
// the test father, a difficulty record, a ticking timer manager and the father's action.
#include <memory>
#include <string>

#include "actors/entity/CommonCar.h"
#include "actors/entity/EntityComponents.h"
#include "actors/father/FatherTypes.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "foundation/anim/BoneAnimationRegistration.h"
#include "foundation/timer/TimerMgr.h"
#include "run/difficulty/GameEventConfig.h"
#include "tests/actors/entity/EntityFixture.h"
#include "tests/support/TestAssets.h"

namespace hw::test {

class KindFixture : public EntityFixture {
 protected:
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(engine);
  std::shared_ptr<GameEventConfig> config = std::make_shared<GameEventConfig>();
  FatherActionEnum action = FatherActionEnum::Run;
  Connection tick;

  void SetUp() override {
    EntityFixture::SetUp();
    RegisterEntityComponents();
    RegisterPhysicsComponents();
    RegisterRenderTypes();
    RegisterAnimComponents();
    RegisterBoneAnimationComponents();
    engine.SetAssetsDir(AssetsDir());
    auto t = timers;
    tick = engine.AddSystem(Phase::Tick, [t] { t->Tick(); });
  }
  void TearDown() override { tick.Disconnect(); }

  // Wires every entity of the object as the generator's factory would before its first start.
  void Wire(GameObject& g) {
    for (CommonCar* car : g.GetComponentsInChildren<CommonCar>(true)) {
      car->SetCollaborators({}, father->GetHandle<IFatherGameControl>(), status->GetHandle<ChildStatus>(),
                            setting->GetHandle<GameSetting>(), stats->GetHandle<GameDataMgr>(),
                            pool->GetHandle<PrefabPool>(), modes);
      CommonCar::KindCollaborators k;
      k.eventConfig = config;
      k.fatherAction = [this] { return action; };
      k.timerMgr = timers;
      car->SetKindCollaborators(std::move(k));
    }
  }

  // A template at x; from the front it faces left, as the generator mirrors it.
  template <class T>
  T* Spawn(const std::string& prefab, float x, VectorEvent side = VectorEvent::Front) {
    GameObject* g = engine.Instantiate(prefab);
    if (!g) return nullptr;
    Wire(*g);
    g->transform().SetPosition({x, g->transform().position().y, 0});
    if (side == VectorEvent::Front) {
      Vec3 s = g->transform().localScale();
      s.x = -s.x;
      g->transform().SetLocalScale(s);
    }
    T* kind = g->GetComponent<T>();
    if (kind) kind->SetVectorEvent(side);
    return kind;
  }

  static std::string StateOf(const Component& c) {
    const Animator* a = c.GetComponent<Animator>();
    return a ? a->GetCurrentAnimatorStateInfo(0).name : "";
  }
};

}  // namespace hw::test
