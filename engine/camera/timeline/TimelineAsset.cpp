/*
 * Turns a JSON document into a timeline, forgiving small mistakes. FromJson passes each entry to
 * ReadTrack, which returns nothing for a track it cannot use, and collects the latest clip end or
 * marker time as the fallback duration. Times are kept at 0 or above, and markers come out sorted.
 */
#include "engine/camera/timeline/TimelineAsset.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace hw {
namespace {

// A value of the wrong type counts as missing, so the fallback is used instead of an exception.
double Number(const nlohmann::json& j, const char* key, double fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string Text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An unknown type rejects the whole track, while an unknown postPlayback just leaves the default,
// LeaveAsIs.
std::optional<TimelineTrack> ReadTrack(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  TimelineTrack t;
  std::string type = Text(j, "type");
  if (type == "activation")
    t.type = TimelineTrackType::Activation;
  else if (type == "trigger")
    t.type = TimelineTrackType::Trigger;
  else if (type == "signal")
    t.type = TimelineTrackType::Signal;
  else
    return std::nullopt;
  t.name = Text(j, "name");
  t.target = Text(j, "target");
  std::string post = Text(j, "postPlayback");
  if (post == "active") t.postPlayback = PostPlayback::Active;
  if (post == "inactive") t.postPlayback = PostPlayback::Inactive;
  if (post == "revert") t.postPlayback = PostPlayback::Revert;
  if (auto it = j.find("clips"); it != j.end() && it->is_array())
    for (auto& c : *it) {
      if (!c.is_object()) continue;
      TimelineClip clip{std::max(0.0, Number(c, "start", 0)), 0};
      // An end before the start is raised to it: start 0.5 with end 0.2 becomes an empty clip at
      // 0.5.
      clip.end = std::max(clip.start, Number(c, "end", clip.start));
      t.clips.push_back(clip);
    }
  if (auto it = j.find("markers"); it != j.end() && it->is_array())
    for (auto& m : *it) {
      // A marker without a name is dropped silently, having nothing to trigger or send.
      if (!m.is_object() || Text(m, "name").empty()) continue;
      TimelineMarker marker{std::max(0.0, Number(m, "time", 0)), Text(m, "name"), std::nullopt, std::nullopt};
      // Text and number go to separate fields, at most one of them set. Any other kind gives a
      // warning, but the marker stays, without an argument.
      if (auto a = m.find("argument"); a != m.end()) {
        if (a->is_string())
          marker.argument = a->get<std::string>();
        else if (a->is_number())
          marker.number = a->get<float>();
        else
          log::Warn("[TimelineAsset].FromJson: signal ", marker.name, ": an argument is a text or a number");
      }
      t.markers.push_back(std::move(marker));
    }
  // Stable, so markers at the same time keep their document order.
  std::stable_sort(t.markers.begin(), t.markers.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return t;
}

}  // namespace

std::optional<TimelineAsset> TimelineAsset::FromJson(const nlohmann::json& doc) {
  if (!doc.is_object()) {
    log::Warn("[TimelineAsset].FromJson: a timeline must be an object");
    return std::nullopt;
  }
  TimelineAsset asset;
  double end = 0;
  if (auto it = doc.find("tracks"); it != doc.end() && it->is_array())
    for (auto& j : *it) {
      auto track = ReadTrack(j);
      if (!track) {
        log::Warn("[TimelineAsset].FromJson: skipped a bad track");
        continue;
      }
      for (auto& c : track->clips) end = std::max(end, c.end);
      for (auto& m : track->markers) end = std::max(end, m.time);
      asset.tracks.push_back(std::move(*track));
    }
  // A given duration wins even when shorter than the content. Without one, a clip ending at 1.5
  // and a marker at 2.0 give 2.0; no tracks give 0.
  asset.duration = std::max(0.0, Number(doc, "duration", end));
  return asset;
}

}  // namespace hw
