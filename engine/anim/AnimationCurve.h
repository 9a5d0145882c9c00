#pragma once
// A property curve in a clip: an object path below the animated object, a component type and a
// property registered by name (AnimatableProperties), and keys. Each key says how the segment
// that starts at it runs to the next key: linear, constant (holds until the next key) or eased.
//   {"path": "Panel/Icon", "type": "RectTransform", "property": "anchoredPosition.y",
//    "keys": [{"time": 0, "value": -40, "segment": "easeOut"}, {"time": 0.3, "value": 0}]}
// A reference property (a sprite swap) keys "value" as text and always holds.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hw {

enum class CurveSegment { Linear, Constant, EaseIn, EaseOut, EaseInOut };

struct CurveKey {
  float time = 0;
  float value = 0;
  std::string ref;  // reference properties only
  CurveSegment segment = CurveSegment::Linear;
};

struct AnimationCurve {
  std::string path;  // "" is the animated object itself
  std::string type;
  std::string property;
  std::vector<CurveKey> keys;  // sorted by time
  bool isRef = false;

  // Clamped outside the keys; an empty curve reads 0.
  float Evaluate(float t) const;
  // The reference held at t (the last key at or before t; the first before the first key).
  const std::string& EvaluateRef(float t) const;

  static bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error);
};

// The clip time a playback time samples at: wrapped when looping, else clamped to the clip.
float ClipSampleTime(double time, float length, bool loop);

}  // namespace hw
