/*
 * Plays rendered sounds through SDL_mixer. Open settles the device format, and that format is what
 * ChunkFor renders to, keeping one clip per sound name. Play puts the clip on a free channel and
 * notes its voice and bus under the channel number, which is how Stop, IsPlaying and SetBusMuted
 * find it later. Finished channels keep their old voice id, so a lookup also has to ask the mixer.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace hw {
namespace {
// Sizes both the mixer's channel pool and the per-channel vectors, so a channel number can index
// either vector.
constexpr int kMixChannels = 32;
}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
  bool ownsSubsystem = false;
  // Only a subsystem started here is shut down here; one that was already running belongs to
  // someone else.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::Warn("[SdlMixerAudioBackend].Open: no audio: ", SDL_GetError());
      return nullptr;
    }
    ownsSubsystem = true;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log::Warn("[SdlMixerAudioBackend].Open: no audio device: ", Mix_GetError());
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may open with another rate or channel count than requested, so the real values are
  // read back and used for rendering.
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1) {
    log::Warn("[SdlMixerAudioBackend].Open: the device format is not 16-bit");
    Mix_CloseAudio();
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kMixChannels);
  return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(rate, channels, ownsSubsystem));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(int rate, int channels, bool ownsSubsystem)
    : rate_(rate),
      outChannels_(channels),
      ownsSubsystem_(ownsSubsystem),
      channelVoice_(kMixChannels, 0),
      channelBus_(kMixChannels) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  // Order matters: channels stop reading before the chunks are freed, and the chunks go before the
  // mixer closes. The sample buffers outlive both, as clips_ is destroyed after this body.
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The name alone is the key: a later description with the same name gets the clip rendered first.
Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const SoundDesc& sound) {
  auto it = clips_.find(sound.name);
  if (it != clips_.end()) return it->second.chunk;
  std::vector<std::int16_t> samples = SoundSynth::Render(sound, rate_, outChannels_);
  Clip clip;
  clip.pcm.resize(samples.size() * sizeof(std::int16_t));
  std::memcpy(clip.pcm.data(), samples.data(), clip.pcm.size());
  clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size()));
  // A failure is not cached, so the next Play of this sound tries again.
  if (!clip.chunk) {
    log::Warn("[SdlMixerAudioBackend].Play: cannot make sound ", sound.name, ": ", Mix_GetError());
    return nullptr;
  }
  // The map node keeps its buffer where the chunk expects it.
  return clips_.emplace(sound.name, std::move(clip)).first->second.chunk;
}

void SdlMixerAudioBackend::Play(VoiceId voice, const SoundDesc& sound, const std::string& bus) {
  Mix_Chunk* chunk = ChunkFor(sound);
  if (!chunk) return;
  // Channel -1 asks for the first free one; a loop count of -1 repeats until halted, and 0 plays
  // once.
  int ch = Mix_PlayChannel(-1, chunk, sound.loop ? -1 : 0);
  if (ch < 0 || ch >= kMixChannels) {
    log::Debug("[SdlMixerAudioBackend].Play: no free channel for ", sound.name);
    return;
  }
  channelVoice_[ch] = voice;
  channelBus_[ch] = bus;
  // A channel keeps the volume of its previous sound, so each Play sets it again, also when the
  // bus is not muted.
  Mix_Volume(ch, muted_.contains(bus) ? 0 : MIX_MAX_VOLUME);
}

int SdlMixerAudioBackend::ChannelOf(VoiceId voice) const {
  for (int ch = 0; ch < kMixChannels; ++ch)
    if (channelVoice_[ch] == voice && Mix_Playing(ch)) return ch;
  return -1;
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[ch] = 0;
}

void SdlMixerAudioBackend::SetBusMuted(const std::string& bus, bool muted) {
  if (muted)
    muted_.insert(bus);
  else
    muted_.erase(bus);
  for (int ch = 0; ch < kMixChannels; ++ch)
    if (channelVoice_[ch] != 0 && channelBus_[ch] == bus) Mix_Volume(ch, muted ? 0 : MIX_MAX_VOLUME);
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

}  // namespace hw
