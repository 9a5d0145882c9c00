/*
 * Counts and cuts UTF-8 text by telling continuation bytes from the others; Prefix returns a view
 * into the caller's text, not a copy.
 */
#include "engine/tween/TextTyping.h"

namespace hw {
namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t TextTyping::CodePointCount(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += IsContinuation(c) ? 0 : 1;
  return n;
}

std::string_view TextTyping::Prefix(std::string_view text, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    // Cutting where the next code point begins keeps sequences whole: for a three-byte character
    // followed by "a", n = 1 returns 3 bytes.
    if (seen == n) return text.substr(0, i);
    ++seen;
  }
  return text;
}

}  // namespace hw
