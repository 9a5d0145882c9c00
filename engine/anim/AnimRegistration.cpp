/*
 * Enters the animation layer's component types in the shared ComponentRegistry, tying each
 * document field name to a member. The strings are what documents must spell, so changing one
 * breaks documents that use it, while a C++ member can be renamed without touching them. Nothing
 * is registered until RegisterAnimComponents runs, so it has to come before loading any document
 * that names these types.
 */
#include "engine/anim/AnimRegistration.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ComponentRegistry.h"

namespace hw {

void RegisterAnimComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Custom("useUnscaledTime", [](Animator& a, const nlohmann::json& j) {
        // Any value that is not a boolean is ignored and the member keeps what it had; get<bool>
        // would throw on it.
        if (j.is_boolean()) a.useUnscaledTime = j.get<bool>();
      });
  r.Register<LegacyAnimation>("LegacyAnimation")
      .Field("clips", &LegacyAnimation::clips)
      .Field("clip", &LegacyAnimation::clip)
      .Field("playAutomatically", &LegacyAnimation::playAutomatically);
  r.Register<SkeletonAnimation>("SkeletonAnimation")
      .Field("skeletonDataAsset", &SkeletonAnimation::skeletonDataAsset)
      .Field("AnimationName", &SkeletonAnimation::AnimationName)
      .Field("loop", &SkeletonAnimation::loop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("initialSkinName", &SkeletonAnimation::initialSkinName);
  r.Register<SkeletonRenderer>("SkeletonRenderer")
      .Field("sortingLayerName", &SkeletonRenderer::sortingLayerName)
      .Field("sortingOrder", &SkeletonRenderer::sortingOrder)
      .Field("color", &SkeletonRenderer::color);
  r.Register<BoneFollower>("BoneFollower")
      .Field("skeletonAnimation", &BoneFollower::skeletonAnimation)
      .Field("boneName", &BoneFollower::boneName)
      .Field("followBoneRotation", &BoneFollower::followBoneRotation);
}

}  // namespace hw
