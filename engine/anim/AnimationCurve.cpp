/*
 * Parses property curves and reads them at a time. FromJson leaves the keys sorted, which the
 * binary searches in Evaluate and EvaluateRef depend on; isRef tells a caller which of the two
 * fits the curve. ClipSampleTime turns an ever-growing playback time into the time inside the clip
 * at which curves are read.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace hw {
namespace {
// Maps the fraction u of a segment to a blend weight from the key that starts it to the next. At u
// = 0.5 easeIn gives 0.25, easeOut 0.75 and easeInOut 0.5; constant stays at 0, so the value jumps
// when the next key is reached.
float Shape(CurveSegment s, float u) {
  switch (s) {
    case CurveSegment::Linear:
      return u;
    case CurveSegment::Constant:
      return 0;
    case CurveSegment::EaseIn:
      return u * u;
    case CurveSegment::EaseOut:
      return 1 - (1 - u) * (1 - u);
    case CurveSegment::EaseInOut:
      return u * u * (3 - 2 * u);
  }
  return u;
}

bool SegmentFromName(const std::string& n, CurveSegment& out) {
  static const std::pair<const char*, CurveSegment> kNames[] = {{"linear", CurveSegment::Linear},
                                                                {"constant", CurveSegment::Constant},
                                                                {"easeIn", CurveSegment::EaseIn},
                                                                {"easeOut", CurveSegment::EaseOut},
                                                                {"easeInOut", CurveSegment::EaseInOut}};
  for (auto& [name, s] : kNames)
    if (n == name) {
      out = s;
      return true;
    }
  return false;
}
}  // namespace

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two returns above keep t strictly inside the key range, so the first later key exists and
  // has a key before it. Where keys share a time, the last of them starts the segment, which
  // allows an instant jump.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
  const CurveKey& b = *it;
  const CurveKey& a = *(it - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float u = std::clamp((t - a.time) / span, 0.0f, 1.0f);
  // Keys -40 at 0 (easeOut) and 0 at 0.3, read at 0.15: u is 0.5, the weight 0.75 and the result
  // -10.
  return a.value + (b.value - a.value) * Shape(a.segment, u);
}

const std::string& AnimationCurve::EvaluateRef(float t) const {
  static const std::string kEmpty;
  if (keys.empty()) return kEmpty;
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
  return it == keys.begin() ? keys.front().ref : (it - 1)->ref;
}

// On failure out may already be partly filled, so use it only when this returns true.
bool AnimationCurve::FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string() || !j.contains("property") ||
      !j["property"].is_string()) {
    error = "a curve needs a type and a property";
    return false;
  }
  out.path = j.value("path", std::string{});
  out.type = j["type"].get<std::string>();
  out.property = j["property"].get<std::string>();
  out.keys.clear();
  auto keys = j.find("keys");
  if (keys == j.end() || !keys->is_array() || keys->empty()) {
    error = "curve " + out.type + "." + out.property + " has no keys";
    return false;
  }
  for (auto& k : *keys) {
    if (!k.is_object() || !k.contains("value")) {
      error = "curve " + out.type + "." + out.property + " has a key without a value";
      return false;
    }
    CurveKey key;
    key.time = std::max(0.0f, k.value("time", 0.0f));
    const auto& v = k["value"];
    if (v.is_string()) {
      key.ref = v.get<std::string>();
      key.segment = CurveSegment::Constant;
    } else if (v.is_boolean()) {
      key.value = v.get<bool>() ? 1.0f : 0.0f;
      key.segment = CurveSegment::Constant;
    } else if (v.is_number()) {
      key.value = v.get<float>();
    } else {
      error = "curve " + out.type + "." + out.property + " has a key value that is neither number nor text";
      return false;
    }
    // An explicit segment replaces the constant default given to booleans above. Text keys hold
    // whatever it says, because EvaluateRef does not look at it.
    if (auto s = k.find("segment"); s != k.end()) {
      if (!s->is_string() || !SegmentFromName(s->get<std::string>(), key.segment)) {
        error = "curve " + out.type + "." + out.property + " has an unknown segment kind";
        return false;
      }
    }
    out.keys.push_back(std::move(key));
  }
  // The first key in file order, before sorting, decides the kind of the whole curve.
  out.isRef = (*keys)[0]["value"].is_string();
  std::stable_sort(out.keys.begin(), out.keys.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  return true;
}

float ClipSampleTime(double time, float length, bool loop) {
  if (length <= 0) return 0;
  if (loop) {
    double w = std::fmod(time, static_cast<double>(length));
    // fmod keeps the sign of its input: time -0.5 in a clip of length 2 gives -0.5, which becomes
    // 1.5 here.
    if (w < 0) w += length;
    return static_cast<float>(w);
  }
  return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length)));
}

}  // namespace hw
