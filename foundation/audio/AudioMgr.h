#pragma once
// The player's two sound switches, kept in the preference store, and the temporary mute
// held while an ad plays. Lives on its own object in the project context for the whole run.
#include <cstdint>

#include "engine/core/Component.h"

namespace hw {

class AudioMgr : public Component {
 public:
  // The temporary mute.
  bool muteSwitch = false;

  // On when not temporarily muted and the stored switch is not 0 (an absent key is on).
  bool soundSwitch() const;
  // Stores and posts the (un)mute only when v differs from soundSwitch().
  void SetSoundSwitch(bool v);
  bool musicSwitch() const;
  void SetMusicSwitch(bool v);

  void MuteByTemp();
  void UnmuteByTemp();

 protected:
  void Start() override;

 private:
  void Post(std::uint32_t event, GameObject* emitter = nullptr);
  bool warnedNoAudio_ = false;
};

}  // namespace hw
