#pragma once
// Plays a skeleton's animations by name on track 0, looping as the skeleton's config says,
// and relays the skeleton's completion notices.
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/anim/BoneAnimationConfig.h"
#include "foundation/anim/IAnimationDispose.h"

namespace hw {

class BoneAnimationDispose : public Component, public IAnimationDispose {
 public:
  // Taken from the same object when not set.
  Handle<SkeletonAnimation> armature;
  std::shared_ptr<const BoneAnimationConfig> animationConfig;
  // Config document under assets/skeletons, loaded when created if animationConfig is unset.
  std::string animationConfigName;
  bool hasListenComplete = false;

  void Play(const std::string& actionName) override;
  void Stop(const std::string& actionName) override;
  Event<const std::string&>& OnPlayCompleteEvent() override { return onPlayCompleteEvent_; }
  Event<const std::string&>& OnAnimationEvent() override { return onAnimationEvent_; }

  void AddPlay(const std::string& actionName);
  bool HasLoop(const std::string& animationName) const;
  SkeletonAnimation* GetAnimation() const { return armature.Get(); }
  void SetLoop(bool isLoop);
  void OnAnimationEventCB(const std::string& eventName);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ListenComplete();

  Event<const std::string&> onPlayCompleteEvent_;
  Event<const std::string&> onAnimationEvent_;
  ScopedConnection completeHook_;
};

}  // namespace hw
