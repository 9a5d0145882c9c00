/*
 * Keeps the fish's collision box on its animated body and adds the fish's own steps to the common
 * hit. Both Update and destroyCar find the body through BodyPosition, which goes from slot to bone
 * to world position.
 */
#include "actors/entity/Fish.h"

#include "actors/entity/ProjectileEffect.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/anim/IAnimationDispose.h"
#include "run/stats/GameDataMgr.h"

namespace hw {

void Fish::Register() {
  AddFields(ComponentRegistry::Instance().Register<Fish>("Fish"))
      .Field("hitEffect", &Fish::hitEffect)
      .Field("armature", &Fish::armature);
}

void Fish::Awake() {
  CommonCar::Awake();
  // A skeleton set in the document wins over one found on the object.
  if (!armature.Get())
    if (auto* s = GetComponent<SkeletonAnimation>()) armature = s->GetHandle<SkeletonAnimation>();
}

bool Fish::BodyPosition(Vec3& out) const {
  SkeletonAnimation* skeleton = armature.Get();
  if (!skeleton || !skeleton->valid()) return false;
  const SkeletonData* data = skeleton->skeletonData();
  const int slot = data ? data->FindSlot(kBodySlot) : -1;
  if (slot < 0) return false;
  const int bone = data->slots()[static_cast<std::size_t>(slot)].bone;
  if (bone < 0 || bone >= static_cast<int>(data->bones().size())) return false;
  return skeleton->BoneWorldPosition(data->bones()[static_cast<std::size_t>(bone)].name, out);
}

void Fish::Update() {
  CommonCar::Update();
  auto* box = GetComponent<BoxCollider2D>();
  if (!box) return;
  if (carState == CarState::KickOff) {
    // destroyCar has put the object 2 below the body, so a fixed offset of 2 keeps the box on it.
    box->offset = {0, 2};
    return;
  }
  Vec3 body;
  if (!BodyPosition(body)) {
    if (armature.Get() && !warned_) {
      warned_ = true;
      log::Warn("[Fish]: \"", gameObject().name(), "\" has no slot \"", kBodySlot, "\"");
    }
    return;
  }
  box->offset = {box->offset.x, body.y - 2};
}

void Fish::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  // Repeats the base's check, since the move and the fish count below would otherwise run again on
  // a second hit.
  if (carState == CarState::KickOff) return;
  Vec3 body;
  // Done before the base call so that the caps drop where the body is, not where the jump began.
  if (BodyPosition(body)) transform().SetPosition({body.x, body.y - 2, body.z});
  if (auto* player = boneAnimationDispose.Get()) player->Stop(kAttackAction);
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (auto* stats = gameDataMgr.Get()) stats->AddKickFishCount();
  if (!hasDeathAnim) return;
  if (ProjectileEffect* fx = hitEffect.Get()) {
    // Read after the base call, which may have flipped the fish; the effect goes opposite to its
    // final facing.
    fx->direct = moveDirect() == DirectEnum::Left ? DirectEnum::Right : DirectEnum::Left;
    fx->SetEnabled(true);
  }
}

}  // namespace hw
