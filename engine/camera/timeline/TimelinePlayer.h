#pragma once
// Plays a TimelineAsset on the game clock (or real time): activation tracks switch objects on
// during their clips, trigger tracks set animator triggers, signal tracks send messages by
// name. Markers fire when playback crosses their time, several in one frame if need be.
//
// Triggers go through a hook so this layer needs no animator: by default the target gets
// SendMessage("SetTrigger", std::string(name)); SetTriggerHook replaces that.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/camera/timeline/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace hw {

class TimelinePlayer : public Component {
 public:
  using TriggerHook = std::function<void(GameObject& target, std::string_view trigger)>;

  // Registers "TimelinePlayer" with fields playOnAwake, unscaledTime and timeline (inline).
  static void RegisterType();

  void SetAsset(TimelineAsset asset);
  const TimelineAsset& asset() const { return asset_; }
  void SetTriggerHook(TriggerHook hook) { triggerHook_ = std::move(hook); }
  // The object a named track acts on, instead of its target path.
  void SetBinding(std::string_view trackName, Handle<GameObject> target);

  // From the start (again, when already playing); markers at 0 fire at once.
  void Play();
  // Ends playback and raises stopped; nothing when not playing.
  void Stop();
  bool isPlaying() const { return playing_; }
  double time() const { return time_; }
  double duration() const { return asset_.duration; }

  // Raised when playback ends, by reaching the end or by Stop (also when disabled).
  Event<> stopped;

  bool playOnAwake = false;
  bool unscaledTime = false;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  GameObject* Resolve(const TimelineTrack& track);
  void Evaluate(double from, double to, bool inclusive);

  TimelineAsset asset_;
  TriggerHook triggerHook_;
  std::unordered_map<std::string, Handle<GameObject>> bindings_;
  std::vector<Handle<GameObject>> targets_;  // per track, resolved at Play
  std::vector<bool> revertTo_;               // activation state at Play, per track
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace hw
