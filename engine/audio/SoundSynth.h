#pragma once
// Placeholder sounds made from their descriptions: interleaved signed 16-bit samples.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBank.h"

namespace hw {

class SoundSynth {
 public:
  static std::vector<std::int16_t> Render(const SoundDesc& sound, int sampleRate, int channels);
};

}  // namespace hw
