#pragma once
// UTF-8 helpers: text lengths and cuts count code points, never bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class Utf8 {
 public:
  static std::size_t Length(std::string_view text);
  // The first n code points.
  static std::string_view Prefix(std::string_view text, std::size_t n);
  // Decodes to code points; a malformed byte reads as U+FFFD.
  static std::vector<std::uint32_t> Decode(std::string_view text);
  static void Append(std::string& out, std::uint32_t codePoint);
  // Byte length of the sequence starting at text[i] (1 for a malformed byte).
  static std::size_t SequenceLength(std::string_view text, std::size_t i);
};

}  // namespace hw
