/*
 * Combines two stored preferences with a temporary mute and tells the audio engine about changes
 * by posting mute and unmute events. The getters give the effective state, stored switch and
 * temporary mute together, and the setters compare against that. Post is the one way out to the
 * engine.
 */
#include "foundation/audio/AudioMgr.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/store/ConstValue.h"
#include "foundation/store/LocalStore.h"

namespace hw {

bool AudioMgr::soundSwitch() const { return !muteSwitch && LocalStore::GetInt(ConstValue::SOUND_PLAYER, 1) != 0; }

bool AudioMgr::musicSwitch() const { return !muteSwitch && LocalStore::GetInt(ConstValue::MUSIC_PLAYER, 1) != 0; }

void AudioMgr::SetSoundSwitch(bool v) {
  if (v == soundSwitch()) return;
  LocalStore::SetInt(ConstValue::SOUND_PLAYER, v ? 1 : 0);
  Post(v ? SoundIds::EVENTS::UNMUTE_EFFECT : SoundIds::EVENTS::MUTE_EFFECT);
}

void AudioMgr::SetMusicSwitch(bool v) {
  if (v == musicSwitch()) return;
  LocalStore::SetInt(ConstValue::MUSIC_PLAYER, v ? 1 : 0);
  Post(v ? SoundIds::EVENTS::UNMUTE_BGM : SoundIds::EVENTS::MUTE_BGM);
}

// Leaves the stored switches alone, so UnmuteByTemp can tell which channels the player wants back.
void AudioMgr::MuteByTemp() {
  muteSwitch = true;
  Post(SoundIds::EVENTS::MUTE_BGM);
  Post(SoundIds::EVENTS::MUTE_EFFECT);
}

void AudioMgr::UnmuteByTemp() {
  // Must be cleared first: both getters return false while it is set, and neither unmute would be
  // posted.
  muteSwitch = false;
  if (musicSwitch()) Post(SoundIds::EVENTS::UNMUTE_BGM);
  if (soundSwitch()) Post(SoundIds::EVENTS::UNMUTE_EFFECT);
}

void AudioMgr::Start() {
  if (!LocalStore::HasKey(ConstValue::SOUND_PLAYER)) LocalStore::SetInt(ConstValue::SOUND_PLAYER, 1);
  if (!LocalStore::HasKey(ConstValue::MUSIC_PLAYER)) LocalStore::SetInt(ConstValue::MUSIC_PLAYER, 1);
  // Switches stored as off in an earlier run are applied before the music event goes out.
  if (!musicSwitch()) Post(SoundIds::EVENTS::MUTE_BGM);
  if (!soundSwitch()) Post(SoundIds::EVENTS::MUTE_EFFECT);
  // The music then plays for the whole run; only its state and the mutes change it.
  Post(SoundIds::EVENTS::PLAY_BGM, &gameObject());
}

void AudioMgr::Post(std::uint32_t event, GameObject* emitter) {
  if (AudioEngine* audio = AudioEngine::Of(engine())) {
    audio->PostEvent(event, emitter);
  } else if (!warnedNoAudio_) {
    warnedNoAudio_ = true;
    log::Warn("[AudioMgr].Post: no audio engine installed");
  }
}

}  // namespace hw
