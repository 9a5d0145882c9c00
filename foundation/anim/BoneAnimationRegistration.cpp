/*
 * Makes the two skeletal animation components and their fields known to the component registry
 * under the names documents use.
 */
#include "foundation/anim/BoneAnimationRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/anim/BoneAnimationDispose.h"
#include "foundation/anim/SubSkeletonControl.h"

namespace hw {

void RegisterBoneAnimationComponents() {
  auto& r = ComponentRegistry::Instance();
  // The document's "animationConfig" is a name: it fills animationConfigName, and Awake loads the
  // config object from it.
  r.Register<BoneAnimationDispose>("BoneAnimationDispose")
      .Field("armature", &BoneAnimationDispose::armature)
      .Field("animationConfig", &BoneAnimationDispose::animationConfigName);
  r.Register<SubSkeletonControl>("SubSkeletonControl")
      .Field("skeletonAnimation", &SubSkeletonControl::skeletonAnimation)
      .Field("defaultAnimation", &SubSkeletonControl::defaultAnimation);
}

}  // namespace hw
