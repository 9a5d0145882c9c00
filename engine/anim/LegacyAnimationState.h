#pragma once
// One named clip of a LegacyAnimation with its own speed and time.
#include <string>

#include "engine/anim/AnimationClip.h"

namespace hw {

struct LegacyAnimationState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
  // Seconds into the clip; set it to `length()` with speed -1 to play backwards from the end.
  float time = 0;
  bool playing = false;

  float length() const { return clip.length; }
  float normalizedTime() const { return clip.length > 0 ? time / clip.length : 0; }
};

}  // namespace hw
