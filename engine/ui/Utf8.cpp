/*
 * Walks UTF-8 text one code point at a time to count, cut and decode it, and encodes single code
 * points back to bytes. Length, Prefix and Decode step by SequenceLength, so they agree on where
 * each code point begins, and a malformed byte is one step in each of them.
 */
#include "engine/ui/Utf8.h"

namespace hw {

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t i) {
  auto b = static_cast<unsigned char>(text[i]);
  // The top bits of the lead byte give the length: 0xE4 >> 4 is 0xE, so three bytes. A stray
  // continuation byte matches no pattern and gets 1.
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end of the text counts as one malformed byte, which also keeps the
  // loop below in bounds.
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

std::size_t Utf8::Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
  return count;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < text.size(); ++k) i += SequenceLength(text, i);
  return text.substr(0, i);
}

std::vector<std::uint32_t> Utf8::Decode(std::string_view text) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = SequenceLength(text, i);
    auto b = static_cast<unsigned char>(text[i]);
    std::uint32_t cp;
    if (n == 1)
      cp = b < 0x80 ? b : 0xFFFD;
    else {
      // Keeps the payload bits of the lead byte. For C3 A9, n is 2 and the mask 0x1F, giving 3;
      // the loop then makes (3 << 6) | 0x29 = 0xE9.
      cp = b & (0xFF >> (n + 1));
      for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(cp);
    i += n;
  }
  return out;
}

void Utf8::Append(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace hw
