/*
 * Plays skeletal animations on numbered tracks and poses a skeleton from them. SetAnimation and
 * AddAnimation fill a track or its queue, Update moves the clocks and raises the notices, and
 * Apply then writes the resulting pose without changing any playback state. Handlers run
 * synchronously and may call back in to replace or clear a track, so the code empties a slot
 * before raising End and checks afterwards whether its entry is still the current one. Entries are
 * shared pointers, which keeps a replaced one alive for its End notice and while the new one mixes
 * from it.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace hw {
namespace {
// A frame that spans more loops than this is a stall; raising every loop would freeze it.
constexpr long kMaxLoopsPerStep = 64;
// Replacements made by End handlers that themselves get replaced; more means a loop.
constexpr int kMaxChainedReplacements = 16;

// Hands apply the keys around t and the fraction between them: keys at 1 and 3 read at 1.5 give
// 0.25. Outside the keys it passes the same key twice with 0, so nothing extrapolates, and with no
// keys apply is not called and the channel keeps its value.
template <class K, class F>
void Sample(const std::vector<K>& keys, float t, F&& apply) {
  if (keys.empty()) return;
  if (t <= keys.front().time) return apply(keys.front(), keys.front(), 0.0f);
  if (t >= keys.back().time) return apply(keys.back(), keys.back(), 0.0f);
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t < keys[i].time) {
      const K& a = keys[i - 1];
      const K& b = keys[i];
      float span = b.time - a.time;
      return apply(a, b, span > 0 ? (t - a.time) / span : 0.0f);
    }
}
}  // namespace

float TrackEntry::AnimationTime() const {
  const float d = duration();
  if (d <= 0) return 0;
  // A looping entry at exactly its duration reads 0 again, while one that does not loop holds its
  // last pose.
  return loop ? std::fmod(trackTime, d) : std::min(trackTime, d);
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop,
                                                      const char* method) const {
  if (track < 0) return nullptr;
  const SkeletonAnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
  if (!a) {
    log::Warn("[AnimationState].[", method, "]: ", data_ ? data_->name() : std::string("no skeleton"),
              " has no animation ", name);
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->trackIndex = track;
  e->animation = a;
  e->loop = loop;
  return e;
}

void AnimationState::EndCurrent(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  // An End handler may set a new entry; that one is replaced too, after its own End.
  for (int guard = 0; guard < kMaxChainedReplacements; ++guard) {
    // This local pointer keeps the entry alive through its End handlers after the slot is emptied.
    auto cur = tracks_[track];
    if (!cur) return;
    tracks_[track] = nullptr;
    cur->next = nullptr;  // queued entries never started, so they get no End
    End.Raise(*cur);
  }
  log::Warn("[AnimationState].[EndCurrent]: End handlers keep replacing track ", track);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  // The name is looked up before anything is touched, so an unknown animation leaves the track
  // playing as it was.
  auto e = MakeEntry(track, name, loop, "SetAnimation");
  if (!e) return nullptr;
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  auto old = tracks_[track];
  EndCurrent(track);
  // An entry still waiting out its delay was never posed, so there is nothing to mix from.
  if (old && old->delay <= 0) BeginMix(old, *e);
  tracks_[track] = e;
  // Raised after the slot is filled, so a handler sees the new entry as current. If that handler
  // replaces it, the entry returned here is no longer the one playing.
  Start.Raise(*e);
  return e;
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
  // The pair is ordered: a mix set from one animation to another says nothing about the way back.
  mixes_[{std::string(from), std::string(to)}] = std::max(0.0f, duration);
}

float AnimationState::GetMix(std::string_view from, std::string_view to) const {
  auto it = mixes_.find(std::pair<std::string, std::string>(from, to));
  return it == mixes_.end() ? defaultMix : it->second;
}

void AnimationState::BeginMix(const std::shared_ptr<TrackEntry>& from, TrackEntry& to) const {
  to.mixDuration = GetMix(from->name(), to.name());
  to.mixTime = 0;
  // Without a duration the new entry simply cuts in, and mixingFrom stays empty.
  if (to.mixDuration <= 0) return;
  from->mixingFrom = nullptr;  // mixes do not chain: the older pose is already under it
  from->next = nullptr;
  to.mixingFrom = from;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  auto e = MakeEntry(track, name, loop, "AddAnimation");
  if (!e) return nullptr;
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  auto cur = tracks_[track];
  if (!cur) {
    // On an empty track the entry becomes current and raises Start at once, even if it still has a
    // delay; AdvanceTrack counts that down and Apply skips the entry until then.
    e->delay = std::max(0.0f, delay);
    tracks_[track] = e;
    Start.Raise(*e);
    return e;
  }
  TrackEntry* last = cur.get();
  while (last->next) last = last->next.get();
  // A queued entry's delay is a point on the clock of the entry before it. For a looping entry of
  // length 2 now at 3, the base is 2 * (1 + 1) = 4, and a delay of -0.5 makes the switch happen at
  // 3.5. An entry still in the queue has not started, so one duration is its base.
  if (delay <= 0) {
    const float d = last->duration();
    float base = d;
    if (last == cur.get()) {
      if (d > 0)
        base = last->loop ? d * (1 + std::floor(last->trackTime / d)) : std::max(d, last->trackTime);
      else
        base = last->trackTime;
    }
    delay += base;
  }
  e->delay = std::max(0.0f, delay);
  last->next = e;
  return e;
}

void AnimationState::ClearTrack(int track) { EndCurrent(track); }

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) EndCurrent(i);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].get();
}

// Raises the timed events and Complete for the stretch from <= t < to on the entry's own clock. It
// stops as soon as a handler changes the track, so a replaced entry raises nothing after its End.
bool AnimationState::FireBetween(int track, const std::shared_ptr<TrackEntry>& e, float from, float to) {
  auto still = [&] { return tracks_[track] == e; };
  const float d = e->duration();
  if (to <= from) return true;
  if (d <= 0) {
    // With no length there is no loop to count: a looping entry completes on every step that moves
    // forward, another one only on the step that leaves 0.
    if (e->loop || from == 0) Complete.Raise(*e);
    return still();
  }
  long first = static_cast<long>(std::floor(from / d));
  long last = e->loop ? std::min(static_cast<long>(std::floor(to / d)), first + kMaxLoopsPerStep) : 0;
  // Already past the end, so the end events and Complete are not raised a second time.
  if (!e->loop && from >= d) return true;
  for (long k = first; k <= last; ++k) {
    const double base = static_cast<double>(k) * d;
    for (const auto& ev : e->animation->events) {
      const double t = base + ev.time;
      // An event sitting exactly at the end fails t < to when the step stops there, so it is let
      // through separately.
      const bool atEnd = !e->loop && ev.time >= d && to >= d;
      if ((t >= from && t < to) || (atEnd && from < d)) {
        EventFired.Raise(*e, ev);
        if (!still()) return false;
      }
    }
    const double end = base + d;
    // Reaching the end exactly counts as complete. With d = 1, a step from 0.5 to 2.2 raises
    // Complete at 1 and at 2.
    if (end > from && end <= to) {
      Complete.Raise(*e);
      if (!still()) return false;
    }
  }
  return true;
}

// Spends dt on the current entry and passes what is left to the queued ones, so a long step can
// run through several short entries without losing time.
void AnimationState::AdvanceTrack(int track, float dt) {
  auto e = tracks_[track];
  float remaining = dt;
  for (int guard = 0; e && guard < kMaxChainedReplacements; ++guard) {
    if (e->delay > 0) {  // waiting on an empty track
      if (e->delay >= remaining) {
        e->delay -= remaining;
        return;
      }
      remaining -= e->delay;
      e->delay = 0;
    }
    const float prev = e->trackTime;
    const float now = prev + remaining * e->timeScale;
    const float switchAt = e->next ? e->next->delay : std::numeric_limits<float>::infinity();
    // Stops at the switch point so that events beyond it do not fire. An entry at 0.9 with 0.3 to
    // go and a successor due at 1.0 stops at 1.0, and 0.2 goes to the successor. The max keeps the
    // clock from moving back when the switch point has already passed.
    e->trackTime = std::min(now, std::max(prev, switchAt));
    if (!FireBetween(track, e, prev, e->trackTime)) return;
    if (e->next && e->trackTime >= switchAt) {
      auto next = e->next;
      // Dividing by the entry's own time scale turns the rest back into track time, to which the
      // next entry applies its own scale.
      const float leftover = e->timeScale > 0 ? (now - e->trackTime) / e->timeScale : 0;
      tracks_[track] = nullptr;
      e->next = nullptr;
      End.Raise(*e);
      if (tracks_[track]) return;  // an End handler chose what plays now
      // The delay has served as the switch point; left in place, it would be waited out again at
      // the top of the loop.
      next->delay = 0;
      next->trackTime = 0;
      BeginMix(e, *next);
      tracks_[track] = next;
      Start.Raise(*next);
      if (tracks_[track] != next) return;
      e = next;
      remaining = leftover;
      continue;
    }
    // An entry with a successor does not end here: it holds its last pose until the switch.
    if (!e->loop && !e->next && e->trackTime >= e->duration()) {
      tracks_[track] = nullptr;
      End.Raise(*e);
    }
    return;
  }
}

void AnimationState::Update(float dt) {
  const float scaled = dt * timeScale;
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
    // Mix clocks move before the track does, so a mix that begins during this update is first
    // shown at time 0.
    if (auto& cur = tracks_[i]; cur && cur->mixingFrom && cur->delay <= 0) {
      cur->mixTime += scaled * cur->timeScale;
      cur->mixingFrom->trackTime += scaled * cur->mixingFrom->timeScale;  // posed, no events
      if (cur->mixTime >= cur->mixDuration) cur->mixingFrom = nullptr;
    }
    AdvanceTrack(i, scaled);
  }
}

// Tracks are applied in rising order, so a higher one moves bones on from where the lower ones put
// them. A bone that no entry keys keeps the value it already had.
void AnimationState::Apply(Skeleton& skeleton) const {
  // A bone keyed by the entry moves from where it stands towards its key by alpha.
  auto pose = [&](const TrackEntry& e, float alpha) {
    const float t = e.AnimationTime();
    auto mix = [alpha](float now, float to) { return now + (to - now) * alpha; };
    for (auto& tl : e.animation->bones) {
      auto& bone = skeleton.bones()[tl.bone];
      Sample(tl.translate, t, [&](const TranslateKey& a, const TranslateKey& b, float f) {
        // Translate and rotate keys are offsets added to the bone's setup values, while scale keys
        // multiply them: a setup scale of 2 with a key of 1.5 gives 3.
        bone.x = mix(bone.x, bone.data->x + a.x + (b.x - a.x) * f);
        bone.y = mix(bone.y, bone.data->y + a.y + (b.y - a.y) * f);
      });
      Sample(tl.rotate, t, [&](const RotateKey& a, const RotateKey& b, float f) {
        bone.rotation = mix(bone.rotation, bone.data->rotation + a.angle + (b.angle - a.angle) * f);
      });
      Sample(tl.scale, t, [&](const ScaleKey& a, const ScaleKey& b, float f) {
        bone.scaleX = mix(bone.scaleX, bone.data->scaleX * (a.x + (b.x - a.x) * f));
        bone.scaleY = mix(bone.scaleY, bone.data->scaleY * (a.y + (b.y - a.y) * f));
      });
    }
  };
  // Attachments and draw order switch to the new entry's keys at once; colours mix.
  auto slots = [&](const TrackEntry& e, float alpha) {
    const float t = e.AnimationTime();
    for (auto& tl : e.animation->slots) {
      auto& slot = skeleton.slots()[tl.slot];
      if (!tl.attachment.empty()) {
        auto it = std::upper_bound(tl.attachment.begin(), tl.attachment.end(), t,
                                   [](float x, const AttachmentKey& k) { return x < k.time; });
        const AttachmentKey& k = it == tl.attachment.begin() ? tl.attachment.front() : *(it - 1);
        // The attachment is set only when the name differs, which spares a call on each frame that
        // changes nothing.
        if (k.name != slot.attachmentName) skeleton.SetAttachment(slot.data->name, k.name);
      }
      Sample(tl.color, t, [&](const ColorKey& a, const ColorKey& b, float f) {
        auto lerp = [](float x, float y, float u) { return x + (y - x) * u; };
        Color to{lerp(a.color.r, b.color.r, f), lerp(a.color.g, b.color.g, f), lerp(a.color.b, b.color.b, f),
                 lerp(a.color.a, b.color.a, f)};
        slot.color = {lerp(slot.color.r, to.r, alpha), lerp(slot.color.g, to.g, alpha), lerp(slot.color.b, to.b, alpha),
                      lerp(slot.color.a, to.a, alpha)};
      });
    }
    if (!e.animation->drawOrder.empty()) {
      auto& keys = e.animation->drawOrder;
      auto it =
          std::upper_bound(keys.begin(), keys.end(), t, [](float x, const DrawOrderKey& k) { return x < k.time; });
      skeleton.SetDrawOrder(it == keys.begin() ? std::vector<int>{} : (it - 1)->order);
    }
  };
  for (auto& e : tracks_) {
    if (!e || e->delay > 0) continue;
    if (e->mixingFrom) {
      // The old pose goes on in full first, then the new one pulls away from it. With the old at
      // 10, the new at 30 and an alpha of 0.25, the bone stands at 15.
      pose(*e->mixingFrom, 1);
      slots(*e->mixingFrom, 1);
    }
    pose(*e, e->MixAlpha());
    slots(*e, e->MixAlpha());
  }
}

}  // namespace hw
