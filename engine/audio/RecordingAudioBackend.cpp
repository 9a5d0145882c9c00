/*
 * Logs calls beside the state they leave: each Play and mute call adds a line, even a repeated
 * one.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace hw {

void RecordingAudioBackend::Play(VoiceId voice, const SoundDesc& sound, const std::string& bus) {
  playing_[voice] = sound.name;
  lines_.push_back("play " + sound.name + " on " + bus);
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  auto it = playing_.find(voice);
  // A voice already stopped or ended is unknown here, so a second Stop adds no line.
  if (it == playing_.end()) return;
  lines_.push_back("stop " + it->second);
  playing_.erase(it);
}

void RecordingAudioBackend::SetBusMuted(const std::string& bus, bool muted) {
  if (muted)
    muted_.insert(bus);
  else
    muted_.erase(bus);
  lines_.push_back((muted ? "mute " : "unmute ") + bus);
}

}  // namespace hw
