/*
 * Ties a Skeleton and an AnimationState to a scene object: Initialize builds both from one set of
 * data, AnimTick advances the state and writes it into the skeleton, and the bone queries carry
 * results through the object's transform. World matrices are recomputed after each Apply, so the
 * queries see the latest pose.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hw {

void SkeletonAnimation::Awake() {
  // Data given through Initialize before Awake is kept, as valid() is then already true.
  if (!skeletonDataAsset.empty() && !valid()) Initialize(AnimSystem::For(engine()).LoadSkeleton(skeletonDataAsset));
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
  if (!data) {
    log::Warn("[SkeletonAnimation].[Initialize]: ", gameObject().name(), " has no skeleton data");
    return;
  }
  data_ = std::move(data);
  // A new state drops the old listeners' entries; listeners are the state's, so re-made.
  state_.reset();
  skeleton_.emplace(data_);
  state_.emplace(data_);
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  if (!AnimationName.empty()) state_->SetAnimation(0, AnimationName, loop);
  // Posed at once, so bones can be queried and drawn before the first tick.
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::InitializeJson(const nlohmann::json& doc, std::string name) {
  Initialize(SkeletonData::FromJson(doc, std::move(name)));
}

bool SkeletonAnimation::BoneWorldPosition(std::string_view bone, Vec3& out) const {
  if (!skeleton_) return false;
  const Bone* b = skeleton_->FindBone(bone);
  if (!b) return false;
  out = transform().TransformPoint(Vec3(b->worldX, b->worldY, 0));
  return true;
}

// An unknown bone, or no skeleton yet, gives the object's own rotation.
float SkeletonAnimation::BoneWorldRotation(std::string_view bone) const {
  if (!skeleton_) return transform().rotation();
  const Bone* b = skeleton_->FindBone(bone);
  return transform().rotation() + (b ? b->WorldRotation() : 0.0f);
}

void SkeletonAnimation::AnimTick(float dt) {
  if (!valid()) return;
  auto self = GetHandle<SkeletonAnimation>();
  auto keep = data_;  // a handler may re-initialise us mid-update
  state_->Update(dt * timeScale);
  // The handle is tested first, because valid() may not be read once a handler has destroyed this
  // component.
  if (!self || !valid()) return;
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

}  // namespace hw
