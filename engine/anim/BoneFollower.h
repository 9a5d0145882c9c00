#pragma once
// Keeps its object on a bone of a skeleton (usually its parent's): position, and rotation
// when asked. Runs after the skeletons have moved.
#include <string>

#include "engine/anim/AnimatedComponent.h"
#include "engine/core/Handle.h"

namespace hw {

class SkeletonAnimation;

class BoneFollower : public AnimatedComponent {
 public:
  // The skeleton followed; the nearest one up the parent chain when not set.
  Handle<SkeletonAnimation> skeletonAnimation;
  std::string boneName;
  bool followBoneRotation = false;

  int AnimOrder() const override { return 100; }
  void AnimTick(float dt) override;
  // Moves to the bone now (also done every frame).
  void Follow();

 protected:
  void Start() override;
};

}  // namespace hw
