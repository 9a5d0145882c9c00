#pragma once
// Typing a UTF-8 text: counts and prefixes by code points, so a Chinese character is one
// step of the typing and never split into bytes.
#include <cstddef>
#include <string_view>

namespace hw {

class TextTyping {
 public:
  static std::size_t CodePointCount(std::string_view text);
  // The first n code points of text (all of it when it has fewer).
  static std::string_view Prefix(std::string_view text, std::size_t n);
};

}  // namespace hw
