#pragma once
// Voices on SDL_mixer channels. Each bank sound is synthesised once, when first played.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace hw {

class SdlMixerAudioBackend : public AudioBackend {
 public:
  // nullptr, with a warning, when no audio device can be opened.
  static std::unique_ptr<SdlMixerAudioBackend> Open();
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  const char* Name() const override { return "sdl_mixer"; }
  void Play(VoiceId voice, const SoundDesc& sound, const std::string& bus) override;
  void Stop(VoiceId voice) override;
  void SetBusMuted(const std::string& bus, bool muted) override;
  bool IsPlaying(VoiceId voice) const override;

 private:
  struct Clip {
    std::vector<std::uint8_t> pcm;  // owned here: the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  SdlMixerAudioBackend(int rate, int channels, bool ownsSubsystem);
  Mix_Chunk* ChunkFor(const SoundDesc& sound);
  int ChannelOf(VoiceId voice) const;

  int rate_;
  int outChannels_;
  bool ownsSubsystem_;
  std::map<std::string, Clip> clips_;
  std::vector<VoiceId> channelVoice_;
  std::vector<std::string> channelBus_;
  std::set<std::string> muted_;
};

}  // namespace hw
