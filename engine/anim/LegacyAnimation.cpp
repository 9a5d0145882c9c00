/*
 * Plays named clips on one object. Each name has a state with its clip, time and playing flag;
 * AnimTick advances the playing ones, applies their curves and then fires the events they crossed.
 * Event handlers can call back into this component in the middle of a tick, so Play, Stop and
 * RemoveClip change epoch_, and the tick stops as soon as it sees a new value.
 */
#include "engine/anim/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/ClipCurves.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace hw {

void LegacyAnimation::Awake() {
  if (clips.empty()) return;
  // A name containing ".." is not looked up and ends in the same warning as a document that did
  // not load.
  const nlohmann::json* doc =
      clips.find("..") == std::string::npos ? SceneLoader::LoadDocument(engine(), "anim/" + clips + ".json") : nullptr;
  if (doc)
    AddClipsJson(*doc);
  else
    log::Warn("[LegacyAnimation].[Awake]: no clip document ", clips);
}

void LegacyAnimation::Start() {
  if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

void LegacyAnimation::AddClip(const AnimationClip& c, std::string name) {
  // Replacing a clip keeps its state, so time and playing carry over to the new clip.
  if (auto* existing = (*this)[name]) {
    existing->clip = c;
    existing->clip.name = name;
    return;
  }
  auto s = std::make_unique<LegacyAnimationState>();
  s->name = name;
  s->clip = c;
  s->clip.name = std::move(name);
  states_.push_back(std::move(s));
}

void LegacyAnimation::AddClipsJson(const nlohmann::json& doc) {
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
    log::Warn("[LegacyAnimation].[AddClipsJson]: no \"clips\" object");
    return;
  }
  for (auto& [name, c] : doc["clips"].items()) AddClip(AnimationClip::FromJson(c, name), name);
}

void LegacyAnimation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](auto& s) { return s->name == name; });
  // A tick in progress may hold a pointer to the erased state; the new epoch makes it return
  // before using that again.
  ++epoch_;
}

LegacyAnimationState* LegacyAnimation::operator[](std::string_view name) {
  for (auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

bool LegacyAnimation::Play(std::string_view name) {
  auto* target = (*this)[name];
  if (!target) {
    log::Warn("[LegacyAnimation].[Play]: ", gameObject().name(), " has no clip ", name);
    return false;
  }
  // The others are rewound, but the target keeps its time, so playing a clip that already runs
  // does not restart it.
  for (auto& s : states_)
    if (s.get() != target && s->playing) {
      s->playing = false;
      s->time = 0;
    }
  target->playing = true;
  ++epoch_;
  return true;
}

bool LegacyAnimation::Play() {
  if (!clip.empty()) return Play(clip);
  return !states_.empty() && Play(states_.front()->name);
}

void LegacyAnimation::Stop() {
  for (auto& s : states_) {
    s->playing = false;
    s->time = 0;
  }
  ++epoch_;
}

void LegacyAnimation::Stop(std::string_view name) {
  if (auto* s = (*this)[name]) {
    s->playing = false;
    s->time = 0;
    ++epoch_;
  }
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
  for (auto& s : states_)
    if (s->name == name) return s->playing;
  return false;
}

bool LegacyAnimation::isPlaying() const {
  for (auto& s : states_)
    if (s->playing) return true;
  return false;
}

void LegacyAnimation::AnimTick(float dt) {
  auto self = GetHandle<LegacyAnimation>();
  auto& anim = AnimSystem::For(engine());
  // Indexed because a handler may add a clip, and growing states_ would invalidate an iterator.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    LegacyAnimationState* s = states_[i].get();
    if (!s->playing) continue;
    const double from = s->time;
    // Rounded to the stored precision, so the next frame starts exactly where this one ended.
    double to = static_cast<float>(from + static_cast<double>(dt) * s->speed * s->clip.speed);
    // Either end can finish a clip, as speed may be negative. The last test keeps a clip resting
    // at 0 from ending on a tick of zero time.
    const bool ended = !s->clip.loop && (to >= s->clip.length || to <= 0) && to != from;
    std::vector<const ClipEvent*> crossed;
    // Needs the unwrapped range: in a looping clip of length 2, going from 1.9 to 2.1 passes the
    // end, which the wrapped 0.1 would hide.
    s->clip.CrossedEvents(from, to, crossed);
    if (s->clip.loop && s->clip.length > 0) {
      to = std::fmod(to, static_cast<double>(s->clip.length));
      // fmod keeps the sign, so -0.3 in a clip of length 2 becomes 1.7.
      if (to < 0) to += s->clip.length;
    }
    s->time = ended ? std::clamp(static_cast<float>(to), 0.0f, s->clip.length) : static_cast<float>(to);
    ApplyClipCurves(gameObject(), s->clip, ClipSampleTime(s->time, s->clip.length, s->clip.loop));
    const auto epoch = epoch_;
    const std::string clipName = s->clip.name;  // a handler may remove the clip
    for (auto* e : crossed) {
      ClipEvent copy = *e;
      anim.FireClipEvent(gameObject(), clipName, copy);
      // self is tested first, because epoch_ cannot be read once the component is gone. Returning
      // skips the remaining events and states for this tick.
      if (!self || epoch != epoch_) return;
    }
    // Done after the events, so handlers still find the clip playing at its end time; the next
    // Play then starts from 0.
    if (ended) {
      s->playing = false;
      s->time = 0;
    }
  }
}

}  // namespace hw
