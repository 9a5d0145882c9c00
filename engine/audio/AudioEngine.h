#pragma once
// The game's audio middleware: events posted by name or 32-bit id on an emitting object (or
// none), state groups, and the bank's actions run on a backend. One per engine, as a service.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioBank.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class Engine;
class GameObject;
class Resources;

class AudioEngine {
 public:
  static constexpr const char* kBankPath = "audio/bank.json";

  AudioEngine(std::unique_ptr<AudioBackend> backend, AudioBank bank);
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Makes it the engine's audio service and hooks its per-frame upkeep in.
  static AudioEngine& Install(Engine& engine, std::unique_ptr<AudioBackend> backend, AudioBank bank);
  // The bank from the assets and SDL_mixer, or silence when headless or without a device.
  static AudioEngine& InstallDefault(Engine& engine, const Resources& assets, bool headless);
  // SDL_mixer, falling back to silence with a warning when it cannot open a device.
  static std::unique_ptr<AudioBackend> CreateBackend(bool headless);
  static AudioEngine* Of(Engine& engine);

  // False (warning once per event) for an event the bank does not know.
  bool PostEvent(std::string_view name, GameObject* emitter = nullptr);
  bool PostEvent(std::uint32_t id, GameObject* emitter = nullptr);

  void SetState(std::string_view group, std::string_view state);
  void SetState(std::uint32_t group, std::uint32_t state);
  // 0 while the group has no state.
  std::uint32_t GetState(std::uint32_t group) const;
  std::uint32_t GetState(std::string_view group) const;

  bool IsBusMuted(std::string_view bus) const { return muted_.contains(std::string(bus)); }
  bool musicStarted() const { return musicStarted_; }
  // The sound the music plays now; empty when none.
  const std::string& currentMusic() const { return musicSound_; }
  // Voices still playing that were started on emitter (nullptr: those without one).
  std::size_t PlayingCount(const GameObject* emitter) const;

  // Drops ended voices and stops the sounds of destroyed emitters.
  void Update();

  AudioBackend& backend() { return *backend_; }
  const AudioBank& bank() const { return bank_; }

  // Every post, known to the bank or not: event id and emitter (may be nullptr).
  Event<std::uint32_t, GameObject*> onEventPosted;

 private:
  struct Voice {
    AudioBackend::VoiceId id = 0;
    std::uint32_t event = 0;
    const GameObject* emitterKey = nullptr;  // identity only, never dereferenced
    Handle<GameObject> emitter;
  };
  void Run(std::uint32_t event, const AudioAction& action, GameObject* emitter);
  void RefreshMusic();

  std::unique_ptr<AudioBackend> backend_;
  AudioBank bank_;
  AudioBackend::VoiceId nextVoice_ = 1;
  std::vector<Voice> voices_;
  std::unordered_map<std::uint32_t, std::uint32_t> states_;
  std::set<std::string> muted_;
  std::unordered_set<std::uint32_t> warnedUnknown_;
  bool musicStarted_ = false;
  std::string musicSound_;
  AudioBackend::VoiceId musicVoice_ = 0;
  ScopedConnection system_;
};

}  // namespace hw
