/*
 * Turns the JSON sound project into tables of sounds, event actions and music, and answers lookups
 * on them. Event, group and state names are hashed to 32-bit ids, and one shared table keeps their
 * text for log lines. Sounds are read before events so that each play action can be checked
 * against them. Lookups return pointers or views into the bank's own tables, so they must not
 * outlive it.
 */
#include "engine/audio/AudioBank.h"

#include <algorithm>

#include "engine/audio/AudioHash.h"
#include "engine/core/Log.h"

namespace hw {
namespace {

// Leaves out untouched for an unknown name, which is how ReadSound keeps the default sine.
bool ParseWaveform(std::string_view s, Waveform& out) {
  static constexpr std::pair<std::string_view, Waveform> kNames[] = {{"sine", Waveform::Sine},
                                                                     {"square", Waveform::Square},
                                                                     {"triangle", Waveform::Triangle},
                                                                     {"saw", Waveform::Saw},
                                                                     {"noise", Waveform::Noise}};
  for (auto& [n, w] : kNames)
    if (n == s) {
      out = w;
      return true;
    }
  return false;
}

std::string Text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

float Number(const nlohmann::json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

std::optional<SoundDesc> ReadSound(const std::string& name, const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  SoundDesc s;
  s.name = name;
  s.frequency = Number(j, "tone", s.frequency);
  s.endFrequency = Number(j, "toneEnd", 0);
  // The lower bound keeps every sound longer than zero seconds. With notes this is the time of
  // each one: three notes at 0.1 last 0.3 seconds.
  s.duration = std::clamp(Number(j, "duration", s.duration), 0.01f, 10.0f);
  s.volume = std::clamp(Number(j, "volume", s.volume), 0.0f, 1.0f);
  s.loop = j.value("loop", false);
  std::string wave = Text(j, "waveform");
  if (!wave.empty() && !ParseWaveform(wave, s.waveform))
    log::Warn("[AudioBank].FromJson: unknown waveform ", wave, " in sound ", name);
  // Entries that are not numbers are dropped, not turned into rests, so they shorten the run.
  if (auto it = j.find("notes"); it != j.end() && it->is_array())
    for (auto& n : *it)
      if (n.is_number()) s.notes.push_back(n.get<float>());
  return s;
}

// Returns nothing when a field the action cannot work without is missing; FromJson then warns with
// the event's name and skips it.
std::optional<AudioAction> ReadAction(const std::string& event, const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  std::string kind = Text(j, "action");
  AudioAction a;
  a.bus = Text(j, "bus");
  if (kind == "play") {
    a.type = AudioActionType::Play;
    a.sound = Text(j, "sound");
    if (a.sound.empty()) return std::nullopt;
  } else if (kind == "stop") {
    a.type = AudioActionType::Stop;
    std::string of = Text(j, "event");
    // A missing event name gives 0, which AudioEngine::Run takes as a match for every event of the
    // emitter.
    a.stopEvent = of.empty() ? 0 : AudioHash::Of(of);
  } else if (kind == "mute" || kind == "unmute") {
    a.type = kind == "mute" ? AudioActionType::Mute : AudioActionType::Unmute;
    if (a.bus.empty()) return std::nullopt;
  } else if (kind == "setState") {
    a.type = AudioActionType::SetState;
    std::string group = Text(j, "group"), state = Text(j, "state");
    if (group.empty() || state.empty()) return std::nullopt;
    // AudioEngine::SetState hashes names the same way, so a state set by name from code and one
    // set by an event meet under the same key.
    a.group = AudioHash::Of(group);
    a.state = AudioHash::Of(state);
  } else if (kind == "playMusic") {
    a.type = AudioActionType::PlayMusic;
  } else {
    log::Warn("[AudioBank].FromJson: unknown action ", kind, " of event ", event);
    return std::nullopt;
  }
  return a;
}

}  // namespace

AudioBank AudioBank::FromText(std::string_view text) {
  // The final false turns exceptions off: malformed text comes back as a discarded value, tested
  // next, and yields an empty bank.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    log::Warn("[AudioBank].FromText: the bank is not JSON");
    return {};
  }
  return FromJson(doc);
}

AudioBank AudioBank::FromJson(const nlohmann::json& doc) {
  AudioBank bank;
  if (!doc.is_object()) {
    log::Warn("[AudioBank].FromJson: the bank is not an object");
    return bank;
  }
  if (auto it = doc.find("buses"); it != doc.end() && it->is_array())
    for (auto& b : *it)
      if (b.is_string()) bank.buses_.push_back(b.get<std::string>());
  if (auto it = doc.find("sounds"); it != doc.end() && it->is_object())
    for (auto& [name, j] : it->items()) {
      if (auto s = ReadSound(name, j))
        bank.sounds_[name] = std::move(*s);
      else
        log::Warn("[AudioBank].FromJson: bad sound ", name);
    }
  if (auto it = doc.find("events"); it != doc.end() && it->is_object())
    for (auto& [name, j] : it->items()) {
      auto a = ReadAction(name, j);
      if (!a) {
        log::Warn("[AudioBank].FromJson: bad event ", name);
        continue;
      }
      // The event is kept even so: posting it still counts as known, but Run finds no sound and
      // starts nothing.
      if (a->type == AudioActionType::Play && !bank.FindSound(a->sound))
        log::Warn("[AudioBank].FromJson: event ", name, " plays the unknown sound ", a->sound);
      std::uint32_t id = AudioHash::Of(name);
      // Names that hash to the same id share one entry, and the one read last replaces the
      // earlier.
      bank.events_[id] = std::move(*a);
      bank.names_[id] = name;
    }
  if (auto it = doc.find("music"); it != doc.end() && it->is_object()) {
    std::string group = Text(*it, "group");
    bank.music_.group = group.empty() ? 0 : AudioHash::Of(group);
    bank.names_[bank.music_.group] = group;
    // Without a bus in the file, the default from AudioMusic stays.
    if (std::string bus = Text(*it, "bus"); !bus.empty()) bank.music_.bus = bus;
    if (auto st = it->find("states"); st != it->end() && st->is_object())
      for (auto& [state, sound] : st->items()) {
        if (!sound.is_string()) continue;
        std::uint32_t id = AudioHash::Of(state);
        // The sound name is not checked against the bank here; a state naming an unknown sound
        // leaves the music silent when RefreshMusic looks it up.
        bank.music_.soundByState[id] = sound.get<std::string>();
        bank.names_[id] = state;
      }
  }
  return bank;
}

const SoundDesc* AudioBank::FindSound(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

const AudioAction* AudioBank::FindEvent(std::uint32_t id) const {
  auto it = events_.find(id);
  return it == events_.end() ? nullptr : &it->second;
}

// The names table also holds music groups and states, so the id must first be found among the
// events.
std::string_view AudioBank::EventName(std::uint32_t id) const { return events_.contains(id) ? NameOf(id) : ""; }

std::string_view AudioBank::NameOf(std::uint32_t id) const {
  auto it = names_.find(id);
  return it == names_.end() ? std::string_view() : std::string_view(it->second);
}

}  // namespace hw
