#pragma once
// Easing curves. A tween without SetEase uses kDefaultEase.
#include <string_view>

namespace hw {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InCirc,
  OutCirc,
  InOutCirc,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The one place the default curve is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

class Easing {
 public:
  // Eased progress for t in [0, 1]; exactly 0 at 0 and 1 at 1 for every curve.
  static float Evaluate(Ease ease, float t);
  // "OutQuad" and the like; false when the name is unknown.
  static bool Parse(std::string_view name, Ease& out);
};

}  // namespace hw
