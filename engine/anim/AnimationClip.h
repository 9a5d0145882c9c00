#pragma once
// A clip as the animators see it: a length, a loop flag, a speed, events at times and
// property curves (AnimationCurve).
#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace hw {

struct ClipEvent {
  float time = 0;
  std::string function;
  std::any arg;  // empty, int or std::string
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::vector<ClipEvent> events;  // sorted by time
  std::vector<AnimationCurve> curves;

  // {"length", "loop", "speed", "events": [{"time", "function", "arg": int|text}], "curves": [curve]}
  static AnimationClip FromJson(const nlohmann::json& j, std::string name);

  // Events whose time playback crosses going from one clip time to another (seconds,
  // unwrapped: a looping clip's time keeps growing). Forward: from <= t < to; backward:
  // to < t <= from; a clip that does not loop fires its end events on reaching the end.
  void CrossedEvents(double from, double to, std::vector<const ClipEvent*>& out) const;
};

}  // namespace hw
