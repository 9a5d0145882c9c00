/*
 * Drives the tracks of a timeline asset against game objects as time advances. Play resolves one
 * target per track into targets_; Update then moves time_ forward and hands the span to Evaluate,
 * which toggles activation targets and fires markers. Stop applies the end state of activation
 * tracks and raises stopped. targets_ and revertTo_ share indices with asset_.tracks, so they only
 * fit the asset that Play last saw.
 */
#include "engine/camera/timeline/TimelinePlayer.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hw {

void TimelinePlayer::RegisterType() {
  ComponentRegistry::Instance()
      .Register<TimelinePlayer>("TimelinePlayer")
      .Field("playOnAwake", &TimelinePlayer::playOnAwake)
      .Field("unscaledTime", &TimelinePlayer::unscaledTime)
      .Custom("timeline", [](TimelinePlayer& p, const nlohmann::json& j) {
        if (auto asset = TimelineAsset::FromJson(j)) p.SetAsset(std::move(*asset));
      });
}

void TimelinePlayer::SetAsset(TimelineAsset asset) {
  // Stops first, while targets_ still lines up with the tracks of the old asset.
  if (playing_) Stop();
  asset_ = std::move(asset);
}

void TimelinePlayer::SetBinding(std::string_view trackName, Handle<GameObject> target) {
  bindings_[std::string(trackName)] = std::move(target);
}

// A binding wins over the path even if its handle yields null; there is no fallback then. For a
// path, transform().Find is tried before Engine::Find, which returns only objects active in the
// hierarchy.
GameObject* TimelinePlayer::Resolve(const TimelineTrack& track) {
  if (!track.name.empty())
    if (auto it = bindings_.find(track.name); it != bindings_.end()) return it->second.Get();
  if (track.target.empty()) return &gameObject();
  if (Transform* t = transform().Find(track.target)) return &t->gameObject();
  return engine().Find(track.target);
}

void TimelinePlayer::Play() {
  auto keep = shared_from_this();
  targets_.clear();
  revertTo_.clear();
  for (auto& track : asset_.tracks) {
    GameObject* g = Resolve(track);
    if (!g) log::Warn("[TimelinePlayer].Play: no object for track ", track.name, " at ", track.target);
    // An unresolved track still takes an empty slot, which keeps the indices aligned.
    targets_.push_back(g ? g->GetHandle() : Handle<GameObject>());
    revertTo_.push_back(g && g->activeSelf());
  }
  playing_ = true;
  time_ = 0;
  Evaluate(0, 0, true);
  if (playing_ && asset_.duration <= 0) Stop();
}

void TimelinePlayer::Stop() {
  if (!playing_) return;
  auto keep = shared_from_this();
  // Cleared before SetActive, which can disable this very component and re-enter Stop through
  // OnDisable.
  playing_ = false;
  for (std::size_t i = 0; i < asset_.tracks.size() && i < targets_.size(); ++i) {
    const TimelineTrack& track = asset_.tracks[i];
    GameObject* g = targets_[i].Get();
    if (track.type != TimelineTrackType::Activation || !g) continue;
    switch (track.postPlayback) {
      case PostPlayback::LeaveAsIs:
        break;
      case PostPlayback::Active:
        g->SetActive(true);
        break;
      case PostPlayback::Inactive:
        g->SetActive(false);
        break;
      case PostPlayback::Revert:
        g->SetActive(revertTo_[i]);
        break;
    }
  }
  stopped.Raise();
}

// Fires markers in (from, to], or [from, to] when inclusive, so adjoining frames do not fire one
// twice: a marker at 0.52 fires in the span 0.48 to 0.52 and is skipped in 0.52 to 0.54.
void TimelinePlayer::Evaluate(double from, double to, bool inclusive) {
  for (std::size_t i = 0; i < asset_.tracks.size() && playing_; ++i) {
    const TimelineTrack& track = asset_.tracks[i];
    if (track.type == TimelineTrackType::Activation) {
      GameObject* g = targets_[i].Get();
      if (!g) continue;
      bool inside = false;
      // Clips are half-open: one from 1 to 2 is on at 1 and off at 2.
      for (auto& c : track.clips) inside = inside || (to >= c.start && to < c.end);
      if (g->activeSelf() != inside) g->SetActive(inside);
      continue;
    }
    for (auto& m : track.markers) {
      if (!playing_) return;
      // Relies on markers being in ascending time order.
      if (m.time > to) break;
      if (m.time < from || (m.time == from && !inclusive)) continue;
      GameObject* g = targets_[i].Get();
      if (!g) continue;
      if (track.type == TimelineTrackType::Trigger) {
        if (triggerHook_)
          triggerHook_(*g, m.name);
        else
          g->SendMessage("SetTrigger", std::string(m.name));
      } else if (m.argument) {
        g->SendMessage(m.name, *m.argument);
      } else if (m.number) {
        g->SendMessage(m.name, *m.number);
      } else {
        g->SendMessage(m.name);
      }
    }
  }
}

void TimelinePlayer::OnEnable() {
  if (playOnAwake) Play();
}

void TimelinePlayer::Update() {
  if (!playing_) return;
  auto keep = shared_from_this();
  double dt = unscaledTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
  double from = time_;
  // Clamping makes the last span end exactly at the duration, so a marker placed there fires
  // before Stop.
  time_ = std::min(time_ + dt, asset_.duration);
  Evaluate(from, time_, false);
  if (playing_ && time_ >= asset_.duration) Stop();
}

void TimelinePlayer::OnDisable() { Stop(); }

}  // namespace hw
