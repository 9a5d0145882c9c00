/*
 * Copies a bone's position, and its rotation on request, onto the object at start and on each
 * animation tick; without a valid skeleton or a matching bone the object stays put.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hw {

void BoneFollower::Start() { Follow(); }

void BoneFollower::AnimTick(float) { Follow(); }

void BoneFollower::Follow() {
  // The search starts at the parent, so a skeleton on this object is not picked.
  if (!skeletonAnimation) {
    GameObject* p = gameObject().parent();
    if (auto* s = p ? p->GetComponentInParent<SkeletonAnimation>() : nullptr)
      skeletonAnimation = s->GetHandle<SkeletonAnimation>();
  }
  SkeletonAnimation* s = skeletonAnimation.Get();
  if (!s || !s->valid()) return;
  Vec3 p;
  if (!s->BoneWorldPosition(boneName, p)) return;
  // Keeps the object's own z.
  p.z = transform().position().z;
  transform().SetPosition(p);
  if (followBoneRotation) transform().SetRotation(s->BoneWorldRotation(boneName));
}

}  // namespace hw
