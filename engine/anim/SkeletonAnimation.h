#pragma once
// A skeleton on a scene object: data from assets/skeletons, a posed Skeleton and its
// AnimationState, advanced in the animation phase with the scaled frame time.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Math.h"

namespace hw {

class SkeletonAnimation : public AnimatedComponent {
 public:
  // Skeleton document under assets/skeletons (without ".json"); loaded when created.
  std::string skeletonDataAsset;
  // Starting animation on track 0, looping as `loop` says; may be empty.
  std::string AnimationName;
  bool loop = false;
  float timeScale = 1;
  std::string initialSkinName;

  void Initialize(std::shared_ptr<const SkeletonData> data);
  void InitializeJson(const nlohmann::json& doc, std::string name = "inline");
  bool valid() const { return skeleton_.has_value(); }

  // Both exist once valid().
  AnimationState& animationState() { return *state_; }
  Skeleton& skeleton() { return *skeleton_; }
  const SkeletonData* skeletonData() const { return data_.get(); }

  // World position of a bone; false when there is no such bone.
  bool BoneWorldPosition(std::string_view bone, Vec3& out) const;
  float BoneWorldRotation(std::string_view bone) const;

  void AnimTick(float dt) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::optional<Skeleton> skeleton_;
  std::optional<AnimationState> state_;
};

}  // namespace hw
