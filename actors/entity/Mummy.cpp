/*
 * Keeps the mummy hidden until the father's distance meets a limit, then lets animation events
 * decide when it walks. Start picks a heading and Update watches the distance; JumpOut fires the
 * clip and makes the state Normal. The "move" and "stop" events then switch the walking that
 * Update carries out, which needs both the Normal state and the Walk order.
 */
#include "actors/entity/Mummy.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

// The handlers look the mummy up through its handle at each event, so an event without a mummy
// does nothing.
void MummyAnimatorState::Awake() {
  KindAnimator::Awake();
  RegisterHandler("move", [this] {
    if (Mummy* m = mummy.Get()) m->walk();
  });
  RegisterHandler("stop", [this] {
    if (Mummy* m = mummy.Get()) m->setMummyMoveEnum(MummyMoveEnum::Stop);
  });
  RegisterHandler("Fall", [this] {
    if (Mummy* m = mummy.Get()) m->Fall();
  });
}

void Mummy::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<MummyAnimatorState>("MummyAnimatorState")
      .Field("animator", &MummyAnimatorState::animator)
      .Field("mummy", &MummyAnimatorState::mummy);
  AddFields(registry.Register<Mummy>("Mummy"))
      .Field("mummyAnimator", &Mummy::mummyAnimator)
      .Field("meshRenderer", &Mummy::meshRenderer)
      .Field("jumpOutDisFromDadFront", &Mummy::jumpOutDisFromDadFront)
      .Field("jumpOutDisFromDadBack", &Mummy::jumpOutDisFromDadBack);
}

void Mummy::Start() {
  CommonCar::Start();
  if (!mummyAnimator.Get()) log::Warn("[Mummy]: \"", gameObject().name(), "\" has no mummyAnimator");
  if (carState != CarState::Hide)
    log::Warn("[Mummy]: \"", gameObject().name(), "\" does not start hidden; it never jumps out");
  mummyMoveEnum = MummyMoveEnum::Stop;
  canDestory = false;
  // Drawn once; it decides both the walking direction and which jump-out distance applies.
  targetMoveDirect = engine().random().Range(0, 100) < 50 ? DirectEnum::Left : DirectEnum::Right;
  Vec3 s = transform().localScale();
  s.x *= -static_cast<float>(targetMoveDirect);
  transform().SetLocalScale(s);
}

void Mummy::Update() {
  if (mummyMoveEnum == MummyMoveEnum::Walk && carState == CarState::Normal) {
    Vec3 p = transform().position();
    p.x += static_cast<float>(targetMoveDirect) * curSpeed() * engine().time().deltaTime();
    transform().SetPosition(p);
    checkPlayingWarningVoice();
  }
  if (carState != CarState::Hide) return;
  const float x = transform().position().x;
  const float fx = fatherX();
  // With the father at x 0, a left-walking mummy comes out once its x is below 15, also when he is
  // already past it. A right-walking one waits until he is more than 11 ahead: mummy at 8, father
  // at 20 gives 12.
  if ((targetMoveDirect == DirectEnum::Left && x - fx < jumpOutDisFromDadFront) ||
      (targetMoveDirect == DirectEnum::Right && fx - x > jumpOutDisFromDadBack))
    JumpOut();
}

void Mummy::JumpOut() {
  if (MummyAnimatorState* anim = mummyAnimator.Get()) anim->Jump();
  // Leaving Hide ends the distance check in Update, so the jump happens once.
  carState = CarState::Normal;
  if (Transform* shadow = transform().Find("Shadow")) shadow->gameObject().SetActive(true);
  PostSound(kJumpSound);
}

void Mummy::Fall() {
  if (SpriteRenderer* r = meshRenderer.Get()) {
    r->sortingLayerName = "Block";
    r->sortingOrder = 10;
  }
}

void Mummy::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  // Keeps a repeated hit from firing the Hit trigger again.
  if (carState == CarState::KickOff) return;
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (hasDeathAnim)
    if (MummyAnimatorState* anim = mummyAnimator.Get()) anim->Hit();
  KillTweens();
}

}  // namespace hw
