#pragma once
// The simple colour markup of texts: <color=#rrggbb>...</color> (also #rrggbbaa), nested.
// Anything else, unknown tags included, is plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hw {

class RichText {
 public:
  struct Run {
    std::string text;
    Color color;
    bool tinted = false;  // false: the widget's own colour
  };

  static std::vector<Run> Parse(std::string_view text, Color baseColor);
  static std::string Plain(std::string_view text);
  // The first n visible code points, with every open colour tag closed, for typing effects.
  static std::string VisiblePrefix(std::string_view text, std::size_t n);
  static std::size_t VisibleLength(std::string_view text);
};

}  // namespace hw
