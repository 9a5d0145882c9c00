#pragma once
// Base of the components the animation phase advances (animators, legacy clips, skeletons,
// bone followers). They join the phase while enabled and leave it when disabled.
#include "engine/core/Component.h"

namespace hw {

class AnimatedComponent : public Component {
 public:
  // Runs in Phase::Animate, after Update and LateUpdate; dt is already scaled.
  virtual void AnimTick(float dt) = 0;
  // Followers run after everything they follow has moved.
  virtual int AnimOrder() const { return 0; }
  // UI animators keep moving while the game is paused.
  bool useUnscaledTime = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hw
