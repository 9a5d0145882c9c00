/*
 * Keeps a secondary skeleton on a looping default animation with one-shots in between. Start
 * collects the animation names and begins the default, OnACEvent replaces it with a one-shot, and
 * the End notice of that one-shot brings the default back.
 */
#include "foundation/anim/SubSkeletonControl.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hw {

void SubSkeletonControl::Awake() {
  RegisterHandler("OnACEvent", [this](const std::any& arg) {
    if (auto* s = std::any_cast<std::string>(&arg)) OnACEvent(*s);
  });
}

void SubSkeletonControl::Start() {
  if (!skeletonAnimation)
    if (auto* s = gameObject().GetComponent<SkeletonAnimation>()) skeletonAnimation = s->GetHandle<SkeletonAnimation>();
  SkeletonAnimation* s = skeletonAnimation.Get();
  if (!s || !s->valid()) {
    log::Warn("[SubSkeletonControl].[Start]: ", gameObject().name(), " has no skeleton");
    return;
  }
  // OnACEvent checks against this set, so requests for names the skeleton lacks, or that come
  // before Start, are ignored.
  for (auto& a : s->skeletonData()->animations()) animationSet.insert(a.name);
  endHook_ = s->animationState().End.Subscribe([this](const TrackEntry& e) { OnEntryEnd(e); });
  s->animationState().SetAnimation(0, defaultAnimation, true);
}

void SubSkeletonControl::OnACEvent(const std::string& animationName) {
  SkeletonAnimation* s = skeletonAnimation.Get();
  if (!s || !s->valid() || !animationSet.count(animationName)) return;
  s->animationState().SetAnimation(0, animationName, false);
}

void SubSkeletonControl::OnEntryEnd(const TrackEntry& entry) {
  // The default ends when a one-shot replaces it; restarting it here would cut that one-shot off.
  if (entry.name() == defaultAnimation) return;
  if (SkeletonAnimation* s = skeletonAnimation.Get(); s && s->valid())
    s->animationState().SetAnimation(0, defaultAnimation, true);
}

}  // namespace hw
