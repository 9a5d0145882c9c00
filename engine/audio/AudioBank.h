#pragma once
// The sound project as data (assets/audio/bank.json): placeholder sounds described by a
// tone, the action each event performs, and the music chosen by a state group.
//   "sounds": {"beep": {"tone": 880, "toneEnd": 440, "duration": 0.1, "waveform": "square",
//                       "volume": 0.4, "notes": [262, 0, 330], "loop": false}}
//   "events": {"PLAY_X": {"action": "play", "sound": "beep", "bus": "EFFECT"},
//              "STOP_X": {"action": "stop", "event": "PLAY_X"},   (no "event": all of the emitter's)
//              "MUTE_X": {"action": "mute" | "unmute", "bus": "BGM"},
//              "SET_X": {"action": "setState", "group": "GAMEMODE", "state": "FOREST"},
//              "PLAY_BGM": {"action": "playMusic"}}
//   "music": {"group": "GAMEMODE", "bus": "BGM", "states": {"FOREST": "music_forest"}}
// Waveforms: sine, square, triangle, saw, noise; a note of 0 is a rest.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hw {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// A short synthesised placeholder: a tone, or a run of notes when notes is set.
struct SoundDesc {
  std::string name;
  float frequency = 440;
  float endFrequency = 0;  // a sweep towards it when above 0
  float duration = 0.2f;   // seconds (per note when notes is set)
  Waveform waveform = Waveform::Sine;
  float volume = 0.5f;  // 0..1
  std::vector<float> notes;
  bool loop = false;
  // Seconds of the whole sound, every note included.
  float Length() const { return notes.empty() ? duration : duration * static_cast<float>(notes.size()); }
};

enum class AudioActionType { Play, Stop, Mute, Unmute, SetState, PlayMusic };

struct AudioAction {
  AudioActionType type = AudioActionType::Play;
  std::string sound;            // Play
  std::string bus;              // Play, Mute, Unmute, PlayMusic
  std::uint32_t stopEvent = 0;  // Stop: the emitter's sounds of this event; 0 stops all of them
  std::uint32_t group = 0;      // SetState
  std::uint32_t state = 0;      // SetState
};

struct AudioMusic {
  std::uint32_t group = 0;
  std::string bus = "BGM";
  std::unordered_map<std::uint32_t, std::string> soundByState;
};

class AudioBank {
 public:
  // Bad entries are skipped with a warning; the rest of the bank is kept.
  static AudioBank FromJson(const nlohmann::json& doc);
  static AudioBank FromText(std::string_view text);

  const SoundDesc* FindSound(std::string_view name) const;
  const AudioAction* FindEvent(std::uint32_t id) const;
  // The name an id was registered under, for log lines; empty when unknown.
  std::string_view EventName(std::uint32_t id) const;
  std::string_view NameOf(std::uint32_t id) const;
  const AudioMusic& music() const { return music_; }
  const std::vector<std::string>& buses() const { return buses_; }
  std::size_t EventCount() const { return events_.size(); }

 private:
  std::map<std::string, SoundDesc, std::less<>> sounds_;
  std::unordered_map<std::uint32_t, AudioAction> events_;
  std::unordered_map<std::uint32_t, std::string> names_;
  std::vector<std::string> buses_;
  AudioMusic music_;
};

}  // namespace hw
