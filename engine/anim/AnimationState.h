#pragma once
// Tracks of skeletal animations: set (replacing what plays), queue after the current entry,
// clear. Notices: Start when an entry becomes current, Complete each time it reaches its end
// (every loop for a looping one), End once per entry when it is replaced, cleared or, not
// looping and with nothing queued, finished; Event for its timed events. End of a replaced
// entry is raised synchronously, before the new entry becomes current.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace hw {

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  Event<const TrackEntry&> Start;
  Event<const TrackEntry&> Complete;
  Event<const TrackEntry&> End;
  Event<const TrackEntry&, const SkeletonEvent&> EventFired;

  // nullptr (with a warning) for an unknown animation.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  // After the last entry of the track; delay <= 0 counts from that entry's end (its current
  // loop's end when it loops).
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track) const;
  float timeScale = 1;
  // Seconds over which a new entry mixes from the one it replaces: per pair, else the default.
  float defaultMix = 0;
  void SetMix(std::string_view from, std::string_view to, float duration);
  float GetMix(std::string_view from, std::string_view to) const;

  void Update(float dt);
  void Apply(Skeleton& skeleton) const;

 private:
  std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop, const char* method) const;
  void EndCurrent(int track);
  void AdvanceTrack(int track, float dt);
  // False once the entry stopped being current (a handler replaced or cleared it).
  bool FireBetween(int track, const std::shared_ptr<TrackEntry>& e, float from, float to);

  std::shared_ptr<const SkeletonData> data_;
  void BeginMix(const std::shared_ptr<TrackEntry>& from, TrackEntry& to) const;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::map<std::pair<std::string, std::string>, float, std::less<>> mixes_;
};

}  // namespace hw
