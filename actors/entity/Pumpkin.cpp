/*
 * Gives the pumpkin one of several looks and plays the hit clip that belongs to it. Start draws
 * animationType and fires the idle clip; destroyCar uses the same number to choose the hit clip,
 * and carries out the removal steps itself instead of calling the base.
 */
#include "actors/entity/Pumpkin.h"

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

const char* PumpkinAnimator::Name(PumpkinAnimationEnum e) {
  switch (e) {
    case PumpkinAnimationEnum::Hit1:
      return "Hit1";
    case PumpkinAnimationEnum::Hit2:
      return "Hit2";
    case PumpkinAnimationEnum::Hit3:
      return "Hit3";
    case PumpkinAnimationEnum::Idle1:
      return "Idle1";
    case PumpkinAnimationEnum::Idle2:
      return "Idle2";
    case PumpkinAnimationEnum::Idle3:
      return "Idle3";
  }
  return "";
}

void Pumpkin::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<PumpkinAnimator>("PumpkinAnimator").Field("animator", &PumpkinAnimator::animator);
  AddFields(registry.Register<Pumpkin>("Pumpkin")).Field("pumpkinAnimator", &Pumpkin::pumpkinAnimator);
}

void Pumpkin::Start() {
  CommonCar::Start();
  if (!pumpkinAnimator.Get()) log::Warn("[Pumpkin]: \"", gameObject().name(), "\" has no pumpkinAnimator");
  animationType = engine().random().Range(1, 4);
  using E = PumpkinAnimator::PumpkinAnimationEnum;
  // A draw of 1 adds 0 and gives Idle1; 2 gives the value after it. The Idle and Hit values must
  // therefore each be consecutive and in matching order.
  if (auto* anim = pumpkinAnimator.Get()) anim->Fire(static_cast<E>(static_cast<int>(E::Idle1) + animationType - 1));
}

void Pumpkin::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  if (carState == CarState::KickOff) return;
  SetSpeed(0);
  // Set before listeners are notified, so a call back into this method ends at the check above.
  carState = CarState::KickOff;
  if (hasDeathAnim) {
    if (hasNeedFilpDirector(moveComp, hasBoom)) {
      Vec3 s = transform().localScale();
      s.x = -s.x;
      transform().SetLocalScale(s);
    }
    using E = PumpkinAnimator::PumpkinAnimationEnum;
    if (auto* anim = pumpkinAnimator.Get()) anim->Fire(static_cast<E>(static_cast<int>(E::Hit1) + animationType - 1));
  }
  notifyDestroy();
  createBottleCap(hasBoom);
  destroyShadow();
  // Removal is delayed by kKickOffLifetime, which leaves the hit clip time to show.
  engine().Destroy(&gameObject(), kKickOffLifetime);
  if (auto* stats = gameDataMgr.Get()) stats->AddKickCount();
}

}  // namespace hw
