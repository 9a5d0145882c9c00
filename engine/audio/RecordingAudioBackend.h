#pragma once
// For tests: writes down every backend call as a line ("play beep on EFFECT", "stop beep",
// "mute BGM", "unmute BGM"). Voices play until stopped or ended by the test.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace hw {

class RecordingAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "recording"; }
  void Play(VoiceId voice, const SoundDesc& sound, const std::string& bus) override;
  void Stop(VoiceId voice) override;
  void SetBusMuted(const std::string& bus, bool muted) override;
  bool IsPlaying(VoiceId voice) const override { return playing_.contains(voice); }

  // Ends a voice as if its sound had run out.
  void EndVoice(VoiceId voice) { playing_.erase(voice); }
  const std::vector<std::string>& lines() const { return lines_; }
  void ClearLines() { lines_.clear(); }
  std::size_t playingCount() const { return playing_.size(); }
  bool IsBusMuted(const std::string& bus) const { return muted_.contains(bus); }

 private:
  std::vector<std::string> lines_;
  std::map<VoiceId, std::string> playing_;  // voice -> sound name
  std::set<std::string> muted_;
};

}  // namespace hw
