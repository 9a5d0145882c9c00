/*
 * Rolls a thrown bucket along the road and launches it when it is destroyed with a death
 * animation. Start picks the front or back picture and works out its turn rate, Update turns that
 * picture by the distance the base class moved it, and destroyCar switches on the flying effect
 * that Start had switched off.
 */
#include "actors/entity/BucketBullet.h"

#include <cmath>
#include <numbers>

#include "actors/entity/ProjectileEffect.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

void BucketBullet::Register() {
  AddFields(ComponentRegistry::Instance().Register<BucketBullet>("BucketBullet"))
      .Field("frontImg", &BucketBullet::frontImg)
      .Field("backImg", &BucketBullet::backImg)
      .Field("hitEffect", &BucketBullet::hitEffect)
      .Field("shadow", &BucketBullet::shadow)
      .Field("hasFront", &BucketBullet::hasFront);
}

void BucketBullet::Start() {
  CommonCar::Start();
  if (ProjectileEffect* fx = hitEffect.Get()) fx->SetEnabled(false);
  curImg = hasFront ? frontImg : backImg;
  SpriteRenderer* other = (hasFront ? backImg : frontImg).Get();
  if (other) other->gameObject().SetActive(false);
  SpriteRenderer* img = curImg.Get();
  if (!img) {
    log::Warn("[BucketBullet]: \"", gameObject().name(), "\" has no ", hasFront ? "frontImg" : "backImg");
    return;
  }
  img->gameObject().SetActive(true);
  // A full turn per circumference, with the picture's width as diameter: width 2 gives 360 /
  // 6.283, about 57.3 degrees per unit. A width of 0 gives no roll.
  const float width = img->LocalSize().x;
  speedToAngle = width > 0 ? 360.0f / (width * std::numbers::pi_v<float>) : 0;
}

void BucketBullet::Update() {
  // Read before the base Update, so dx is the distance really covered this frame, whatever set the
  // speed.
  const float x0 = transform().position().x;
  CommonCar::Update();
  SpriteRenderer* img = curImg.Get();
  if (!img) return;
  const float dx = transform().position().x - x0;
  const float s = moveDirect() == DirectEnum::Left ? 1.0f : -1.0f;
  Transform& t = img->transform();
  t.SetLocalRotation(t.localRotation() + dx * s * speedToAngle);
}

void BucketBullet::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  // A bucket already kicked off ignores further hits, so the base destruction and the effect don't
  // run again.
  if (carState == CarState::KickOff) return;
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (!hasDeathAnim) return;
  if (ProjectileEffect* fx = hitEffect.Get()) {
    // The bucket flies against its travel direction; this is set before the effect is enabled.
    fx->direct = moveDirect() == DirectEnum::Left ? DirectEnum::Right : DirectEnum::Left;
    fx->SetEnabled(true);
  }
  if (GameObject* s = shadow.Get()) s->SetActive(false);
}

}  // namespace hw
