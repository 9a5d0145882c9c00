/*
 * Drives track 0 of a skeleton by animation name and passes its notices on as events. Awake finds
 * the skeleton and loads the config; Play and AddPlay then look up the loop flag and make sure the
 * completion hook is in place. Each call fetches the skeleton through the handle again and does
 * nothing to it when it is gone or not valid.
 */
#include "foundation/anim/BoneAnimationDispose.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hw {

void BoneAnimationDispose::Awake() {
  if (!armature)
    if (auto* s = gameObject().GetComponent<SkeletonAnimation>()) armature = s->GetHandle<SkeletonAnimation>();
  if (!animationConfig && !animationConfigName.empty())
    animationConfig = BoneAnimationConfig::Load(engine(), animationConfigName);
  // The signal must carry a std::string; the pointer form of any_cast gives null for another type,
  // and the signal is then ignored.
  RegisterHandler("OnAnimationEventCB", [this](const std::any& arg) {
    if (auto* s = std::any_cast<std::string>(&arg)) OnAnimationEventCB(*s);
  });
}

// Looks up the dictionary key, not the entry's AnimationName. Without a config or an entry the
// animation plays once.
bool BoneAnimationDispose::HasLoop(const std::string& animationName) const {
  if (!animationConfig) return false;
  auto it = animationConfig->AnimationInfoDict.find(animationName);
  return it != animationConfig->AnimationInfoDict.end() && it->second.IsLoop;
}

void BoneAnimationDispose::Play(const std::string& actionName) {
  SkeletonAnimation* s = armature.Get();
  if (!s || !s->valid()) {
    log::Warn("[BoneAnimationDispose].[Play]: ", gameObject().name(), " has no skeleton for ", actionName);
    return;
  }
  s->animationState().SetAnimation(0, actionName, HasLoop(actionName));
  ListenComplete();
}

void BoneAnimationDispose::AddPlay(const std::string& actionName) {
  SkeletonAnimation* s = armature.Get();
  if (!s || !s->valid()) {
    log::Warn("[BoneAnimationDispose].[AddPlay]: ", gameObject().name(), " has no skeleton for ", actionName);
    return;
  }
  s->animationState().AddAnimation(0, actionName, HasLoop(actionName), 0);
  ListenComplete();
}

void BoneAnimationDispose::Stop(const std::string& actionName) {
  SkeletonAnimation* s = armature.Get();
  if (!s || !s->valid()) return;
  // Stopping what is not playing leaves the current animation alone.
  TrackEntry* cur = s->animationState().GetCurrent(0);
  if (cur && cur->name() == actionName) s->animationState().ClearTrack(0);
}

void BoneAnimationDispose::SetLoop(bool isLoop) {
  if (SkeletonAnimation* s = armature.Get()) s->loop = isLoop;
}

void BoneAnimationDispose::OnAnimationEventCB(const std::string& eventName) { onAnimationEvent_.Raise(eventName); }

// Called on every Play and AddPlay; the flag keeps it to one subscription, so a completion is
// relayed once however many times Play ran.
void BoneAnimationDispose::ListenComplete() {
  if (hasListenComplete) return;
  SkeletonAnimation* s = armature.Get();
  if (!s || !s->valid()) return;
  completeHook_ =
      s->animationState().Complete.Subscribe([this](const TrackEntry& e) { onPlayCompleteEvent_.Raise(e.name()); });
  hasListenComplete = true;
}

// Drops the hook while disabled. Enabling again does not restore it; the next Play or AddPlay
// does.
void BoneAnimationDispose::OnDisable() {
  if (!hasListenComplete) return;
  completeHook_.Disconnect();
  hasListenComplete = false;
}

}  // namespace hw
