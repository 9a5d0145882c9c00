#pragma once
// One judgement popup effect: its animator plays the effect on the trigger "Play".
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class SupportEffectStateControl : public Component {
 public:
  static constexpr const char* kPlayTrigger = "Play";

  Handle<Animator> animator;

  // Nothing without an animator.
  void Play();
};

}  // namespace hw
