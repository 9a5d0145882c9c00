#pragma once
// One animation set or queued on a track of an AnimationState.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace hw {

struct TrackEntry {
  int trackIndex = 0;
  const SkeletonAnimationData* animation = nullptr;
  bool loop = false;
  // Queued entries: the predecessor's track time at which this one starts.
  // An entry added to an empty track: seconds to wait before it plays.
  float delay = 0;
  float trackTime = 0;
  float timeScale = 1;
  std::shared_ptr<TrackEntry> next;
  // The entry this one replaced, still posed underneath while the mix runs.
  std::shared_ptr<TrackEntry> mixingFrom;
  float mixTime = 0;
  float mixDuration = 0;
  // How much this entry's pose counts: 0 to 1 over the mix, 1 without one.
  float MixAlpha() const { return mixingFrom && mixDuration > 0 ? std::min(1.0f, mixTime / mixDuration) : 1.0f; }

  const std::string& name() const { return animation->name; }
  float duration() const { return animation->duration; }
  // Seconds into the animation, wrapped for loops and held at the end otherwise.
  float AnimationTime() const;
};

}  // namespace hw
