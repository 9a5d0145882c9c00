/*
 * Adds a thrown prop, a hit clip and a kick count to the common car's reaction to a hit. Start
 * draws the facing; destroyCar aims the prop's ProjectileEffect, sets the prop free and then lets
 * the base handle the hit.
 */
#include "actors/entity/Monkey.h"

#include "actors/entity/IMoveable.h"
#include "actors/entity/ProjectileEffect.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "run/stats/GameDataMgr.h"

namespace hw {

void Monkey::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<MonkeyStateControl>("MonkeyStateControl").Field("animator", &MonkeyStateControl::animator);
  AddFields(registry.Register<Monkey>("Monkey"))
      .Field("monkeyStateControl", &Monkey::monkeyStateControl)
      .Field("cuiObj", &Monkey::cuiObj)
      .Field("cuiNode", &Monkey::cuiNode);
}

void Monkey::Start() {
  CommonCar::Start();
  if (!cuiObj.Get()) log::Warn("[Monkey]: \"", gameObject().name(), "\" has no cuiObj");
  // A draw of 0.7 mirrors the monkey, turning an x scale of 1 into -1; 0.3 leaves it.
  if (engine().random().Range(0.0f, 1.0f) > 0.5f) {
    Vec3 s = transform().localScale();
    s.x = -s.x;
    transform().SetLocalScale(s);
  }
}

bool Monkey::hasNeedFilpDirector(IMoveable*, bool) { return false; }

void Monkey::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  // A repeated hit must stop here, or the prop would be launched and the kick counted again.
  if (carState == CarState::KickOff) return;
  if (GameObject* prop = cuiObj.Get()) {
    const GameObject* node = cuiNode.Get();
    prop->transform().SetPosition(node ? node->transform().position() : transform().position());
    if (auto* fx = prop->GetComponent<ProjectileEffect>()) {
      // A hitter at x 5 and a monkey at x 3 send the prop left; with no hitter it goes right. The
      // direction is set before enabling because the effect reads it once, at its first physics
      // step.
      const bool hitterRight = moveComp && moveComp->transform().position().x > transform().position().x;
      fx->direct = hitterRight ? DirectEnum::Left : DirectEnum::Right;
      fx->SetEnabled(true);
    }
    prop->SetActive(true);
    // Detached so that the prop no longer moves with the monkey or goes away with it.
    prop->transform().SetParent(nullptr, true);
    engine().Destroy(prop, kPropLifetime);
  }
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (hasDeathAnim)
    if (auto* anim = monkeyStateControl.Get()) anim->Hit();
  if (auto* stats = gameDataMgr.Get()) stats->AddKickMonkeyCount();
}

}  // namespace hw
