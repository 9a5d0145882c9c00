/*
 * Reads shake profiles and turns the noise clock into an offset. The result depends only on time,
 * gain and profile, so equal clocks give equal shakes.
 */
#include "engine/camera/CameraNoise.h"

#include <cmath>

namespace hw {

bool ReadNoiseProfile(const nlohmann::json& j, NoiseProfile& p) {
  if (!j.is_object()) return false;
  p.name = j.value("name", p.name);
  p.amplitudeX = j.value("amplitudeX", p.amplitudeX);
  p.amplitudeY = j.value("amplitudeY", p.amplitudeY);
  p.frequencyX = j.value("frequencyX", p.frequencyX);
  p.frequencyY = j.value("frequencyY", p.frequencyY);
  return true;
}
namespace {
constexpr double kTau = 6.283185307179586;
// Two incommensurate waves read as irregular without a noise table.
double Wobble(double t, double phase) {
  // The weights add up to 1, so the result stays within -1 and 1 and the amplitude is the largest
  // offset.
  return 0.65 * std::sin(kTau * t + phase) + 0.35 * std::sin(kTau * 2.37 * t + 1.9 * phase + 0.7);
}
}  // namespace

Vec2 CameraNoise::Offset() const {
  if (amplitudeGain == 0) return {};
  // Different phases keep the two axes from moving in step.
  return {static_cast<float>(amplitudeGain * profile.amplitudeX * Wobble(time * profile.frequencyX, 0.0)),
          static_cast<float>(amplitudeGain * profile.amplitudeY * Wobble(time * profile.frequencyY, 1.3))};
}

}  // namespace hw
