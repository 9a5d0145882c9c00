#pragma once
// Where the audio engine's voices go: SDL_mixer, nowhere (headless), or a recording for tests.
// Voice ids are chosen by the audio engine and never reused.
#include <cstdint>
#include <string>

#include "engine/audio/AudioBank.h"

namespace hw {

class AudioBackend {
 public:
  using VoiceId = std::uint64_t;
  virtual ~AudioBackend() = default;

  virtual const char* Name() const = 0;
  // Starts a sound on a bus; on a muted bus it plays, silently.
  virtual void Play(VoiceId voice, const SoundDesc& sound, const std::string& bus) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetBusMuted(const std::string& bus, bool muted) = 0;
  // False once the voice has ended or was stopped.
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace hw
