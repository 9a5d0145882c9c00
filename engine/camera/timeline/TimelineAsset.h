#pragma once
// A timeline as data: a duration and tracks that activate an object during clips, set an
// animator trigger at a time, or send a signal (a message by name, with an optional text or
// number: a number arrives as a float).
//
// {"duration": 2.0, "tracks": [
//   {"type": "activation", "target": "Door", "postPlayback": "revert", "clips": [{"start": 0.5, "end": 1.5}]},
//   {"type": "trigger", "target": "Dad", "markers": [{"time": 1.0, "name": "Jump"}]},
//   {"type": "signal", "target": "Audio", "markers": [{"time": 1.5, "name": "PostEvent", "argument": "PLAY_DROP"},
//                                                 {"time": 2.0, "name": "ShowTip", "argument": 1.5}]}]}
//
// "target" is a path below the player's object ("" is the object itself), else an active
// object's name; a track's "name" lets code bind another object to it.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace hw {

enum class TimelineTrackType { Activation, Trigger, Signal };
// What an activation track leaves behind when the timeline stops.
enum class PostPlayback { LeaveAsIs, Active, Inactive, Revert };

struct TimelineClip {
  double start = 0;
  double end = 0;
};

struct TimelineMarker {
  double time = 0;
  std::string name;
  std::optional<std::string> argument;
  std::optional<float> number;
};

struct TimelineTrack {
  TimelineTrackType type = TimelineTrackType::Signal;
  std::string name;
  std::string target;
  PostPlayback postPlayback = PostPlayback::LeaveAsIs;
  std::vector<TimelineClip> clips;
  std::vector<TimelineMarker> markers;  // by time
};

class TimelineAsset {
 public:
  // Bad tracks are skipped with a warning; nullopt when the document is not an object.
  static std::optional<TimelineAsset> FromJson(const nlohmann::json& doc);

  // Given, or the end of the last clip or marker.
  double duration = 0;
  std::vector<TimelineTrack> tracks;
};

}  // namespace hw
