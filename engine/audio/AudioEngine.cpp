/*
 * Runs the bank's actions on a backend and tracks the voices they start. A posted event is looked
 * up by id and handed to Run; setting the music's state group or starting the music ends in
 * RefreshMusic, which swaps the music voice when the wanted sound differs. Event voices and music
 * draw ids from one counter that starts at 1, so 0 can mean no music voice. Music is kept apart
 * from the voice list, so stop actions, PlayingCount and Update do not touch it.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/AudioHash.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace hw {

// A null backend is replaced by the silent one, so the other methods can use backend_ unchecked.
AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend, AudioBank bank)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()), bank_(std::move(bank)) {}

AudioEngine& AudioEngine::Install(Engine& engine, std::unique_ptr<AudioBackend> backend, AudioBank bank) {
  auto audio = std::make_shared<AudioEngine>(std::move(backend), std::move(bank));
  AudioEngine* raw = audio.get();
  // The callback captures a raw pointer, because a captured shared_ptr would let the callback
  // itself keep the audio engine alive.
  raw->system_ = engine.AddSystem(Phase::Tick, [raw] { raw->Update(); });
  engine.SetService<AudioEngine>(audio);
  return *raw;
}

std::unique_ptr<AudioBackend> AudioEngine::CreateBackend(bool headless) {
  if (!headless) {
    if (auto sdl = SdlMixerAudioBackend::Open()) return sdl;
    log::Warn("[AudioEngine].CreateBackend: playing without sound");
  }
  return std::make_unique<SilentAudioBackend>();
}

AudioEngine& AudioEngine::InstallDefault(Engine& engine, const Resources& assets, bool headless) {
  AudioBank bank;
  if (auto text = assets.LoadText(kBankPath))
    bank = AudioBank::FromText(*text);
  else
    log::Warn("[AudioEngine].InstallDefault: no sound bank at ", kBankPath);
  return Install(engine, CreateBackend(headless), std::move(bank));
}

AudioEngine* AudioEngine::Of(Engine& engine) { return engine.GetService<AudioEngine>(); }

bool AudioEngine::PostEvent(std::string_view name, GameObject* emitter) {
  return PostEvent(AudioHash::Of(name), emitter);
}

bool AudioEngine::PostEvent(std::uint32_t id, GameObject* emitter) {
  // Raised before the lookup so that listeners also hear of ids the bank lacks.
  onEventPosted.Raise(id, emitter);
  const AudioAction* action = bank_.FindEvent(id);
  if (!action) {
    // The insert succeeds only the first time an id is seen, which limits the warning to one per
    // id.
    if (warnedUnknown_.insert(id).second) log::Warn("[AudioEngine].PostEvent: unknown event ", id);
    return false;
  }
  Run(id, *action, emitter);
  return true;
}

void AudioEngine::Run(std::uint32_t event, const AudioAction& action, GameObject* emitter) {
  switch (action.type) {
    case AudioActionType::Play: {
      const SoundDesc* sound = bank_.FindSound(action.sound);
      if (!sound) return;  // warned when the bank was read
      Voice v;
      v.id = nextVoice_++;
      v.event = event;
      v.emitterKey = emitter;
      if (emitter) v.emitter = emitter->GetHandle();
      backend_->Play(v.id, *sound, action.bus);
      voices_.push_back(std::move(v));
      return;
    }
    case AudioActionType::Stop:
      std::erase_if(voices_, [&](const Voice& v) {
        // The address alone is not enough: a new object may reuse that of a destroyed one, whose
        // voices have a dead handle and are left to Update. A null emitter matches only voices
        // started without one.
        if (v.emitterKey != emitter || (emitter && !v.emitter)) return false;
        if (action.stopEvent != 0 && v.event != action.stopEvent) return false;
        backend_->Stop(v.id);
        return true;
      });
      return;
    case AudioActionType::Mute:
    case AudioActionType::Unmute: {
      bool mute = action.type == AudioActionType::Mute;
      if (mute)
        muted_.insert(action.bus);
      else
        muted_.erase(action.bus);
      backend_->SetBusMuted(action.bus, mute);
      return;
    }
    case AudioActionType::SetState:
      SetState(action.group, action.state);
      return;
    case AudioActionType::PlayMusic:
      musicStarted_ = true;
      RefreshMusic();
      return;
  }
}

void AudioEngine::SetState(std::string_view group, std::string_view state) {
  SetState(AudioHash::Of(group), AudioHash::Of(state));
}

void AudioEngine::SetState(std::uint32_t group, std::uint32_t state) {
  // Stored even before the music starts, so a later playMusic picks the sound for the state
  // already set.
  states_[group] = state;
  if (group == bank_.music().group) RefreshMusic();
}

std::uint32_t AudioEngine::GetState(std::uint32_t group) const {
  auto it = states_.find(group);
  return it == states_.end() ? 0 : it->second;
}

std::uint32_t AudioEngine::GetState(std::string_view group) const { return GetState(AudioHash::Of(group)); }

void AudioEngine::RefreshMusic() {
  if (!musicStarted_) return;
  const AudioMusic& music = bank_.music();
  auto it = music.soundByState.find(GetState(music.group));
  std::string wanted = it == music.soundByState.end() ? std::string() : it->second;
  // Two states that share a sound, or a repeated playMusic, let the music run on without a
  // restart.
  if (wanted == musicSound_) return;
  if (musicVoice_ != 0) backend_->Stop(musicVoice_);
  musicVoice_ = 0;
  // Cleared before the lookup, so a state without a usable sound leaves currentMusic empty.
  musicSound_.clear();
  const SoundDesc* sound = wanted.empty() ? nullptr : bank_.FindSound(wanted);
  if (!sound) return;
  musicVoice_ = nextVoice_++;
  musicSound_ = wanted;
  // Looping is forced on a copy; the bank's own sound keeps its setting.
  SoundDesc looped = *sound;
  looped.loop = true;
  backend_->Play(musicVoice_, looped, music.bus);
}

std::size_t AudioEngine::PlayingCount(const GameObject* emitter) const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
    // The backend is asked because ended voices stay listed until the next Update.
    return v.emitterKey == emitter && backend_->IsPlaying(v.id);
  }));
}

void AudioEngine::Update() {
  std::erase_if(voices_, [&](const Voice& v) {
    // The key tells a destroyed emitter from none at all: both have an empty handle, but a voice
    // posted without an emitter must play to its end.
    if (v.emitterKey && !v.emitter) {
      backend_->Stop(v.id);  // sounds die with their emitter
      return true;
    }
    return !backend_->IsPlaying(v.id);
  });
}

}  // namespace hw
