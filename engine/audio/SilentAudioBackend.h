#pragma once
// Headless runs: every voice ends at once.
#include "engine/audio/AudioBackend.h"

namespace hw {

class SilentAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "silent"; }
  void Play(VoiceId, const SoundDesc&, const std::string&) override {}
  void Stop(VoiceId) override {}
  void SetBusMuted(const std::string&, bool) override {}
  bool IsPlaying(VoiceId) const override { return false; }
};

}  // namespace hw
