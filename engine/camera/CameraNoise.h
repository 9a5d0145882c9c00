#pragma once
// Procedural shake of a virtual camera: a profile gives the base wobble per axis and the
// gains scale it (a gain of 0 holds the view still).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"

namespace hw {

struct NoiseProfile {
  std::string name;
  // World units and cycles per second at gain 1.
  float amplitudeX = 0.05f, amplitudeY = 0.05f;
  float frequencyX = 1.0f, frequencyY = 1.3f;
};

// Fills the profile's fields present in a document object; false when j is not an object.
bool ReadNoiseProfile(const nlohmann::json& j, NoiseProfile& p);

struct CameraNoise {
  NoiseProfile profile;
  float amplitudeGain = 0;
  float frequencyGain = 1;

  // Advances the noise clock by dt at the current frequency gain.
  void Advance(float dt) { time += dt * frequencyGain; }
  // The view offset now, in world units.
  Vec2 Offset() const;

  double time = 0;
};

}  // namespace hw
