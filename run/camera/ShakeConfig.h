#pragma once

namespace hw {

// The shake constants of kicks and bombs.
struct ShakeConfig {
  static constexpr float KickShakeDuration = 0.3f;
  static constexpr float KickShakeAmplitude = 2;
  static constexpr float KickShakeFrequency = 2;
  static constexpr float BoomShakeDuration = 1;
  static constexpr float BoomShakeAmplitude = 15;
  static constexpr float BoomShakeFrequency = 4;
};

}  // namespace hw
