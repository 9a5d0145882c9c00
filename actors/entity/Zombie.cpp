/*
 * Moves a zombie in hops timed by its clip. The clip's move event calls jump, which only picks the
 * hop's kind; Update then shifts the zombie each frame until the stop event ends the hop. lastJump
 * outlives the stop so that the two kinds alternate.
 */
#include "actors/entity/Zombie.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

void ZombieAnimatorState::Awake() {
  KindAnimator::Awake();
  RegisterHandler("move", [this] {
    if (Zombie* z = zombie.Get()) z->jump();
  });
  RegisterHandler("stop", [this] {
    if (Zombie* z = zombie.Get()) z->setZombieMoveEnum(ZombieMoveEnum::Stop);
  });
}

void Zombie::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<ZombieAnimatorState>("ZombieAnimatorState")
      .Field("animator", &ZombieAnimatorState::animator)
      .Field("zombie", &ZombieAnimatorState::zombie);
  AddFields(registry.Register<Zombie>("Zombie"))
      .Field("lowJumpSpeed", &Zombie::lowJumpSpeed)
      .Field("highJumpSpeed", &Zombie::highJumpSpeed)
      .Field("zombieAnimator", &Zombie::zombieAnimator);
}

void Zombie::Start() {
  CommonCar::Start();
  if (!zombieAnimator.Get()) log::Warn("[Zombie]: \"", gameObject().name(), "\" has no zombieAnimator");
  zombieMoveEnum = ZombieMoveEnum::Stop;
  // Counting a low hop as the last one makes the first hop high.
  lastJump = ZombieMoveEnum::Low;
}

void Zombie::jump() {
  zombieMoveEnum = lastJump == ZombieMoveEnum::Low ? ZombieMoveEnum::High : ZombieMoveEnum::Low;
  lastJump = zombieMoveEnum;
}

// Between hops nothing moves. The base step is not run, so the warning voice check is called here.
// A high hop at 2 with a curSpeed of 1 and a step of 0.02 s moves 0.06.
void Zombie::Update() {
  if (zombieMoveEnum == ZombieMoveEnum::High || zombieMoveEnum == ZombieMoveEnum::Low) {
    const float jumpSpeed = zombieMoveEnum == ZombieMoveEnum::High ? highJumpSpeed : lowJumpSpeed;
    Vec3 p = transform().position();
    p.x += static_cast<float>(moveDirect()) * (jumpSpeed + curSpeed()) * engine().time().deltaTime();
    transform().SetPosition(p);
  }
  checkPlayingWarningVoice();
}

// A zombie already in KickOff ignores further hits; the Hit trigger fires only when a death
// animation is asked for.
void Zombie::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  if (carState == CarState::KickOff) return;
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (hasDeathAnim)
    if (auto* anim = zombieAnimator.Get()) anim->Hit();
}

}  // namespace hw
