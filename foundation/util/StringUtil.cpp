/*
 * Compares, trims and parses texts, and converts bytes to and from Base64. The helpers work byte
 * by byte and fold only ASCII letters, so the locale has no effect. ToEnum in the header chains
 * them: it trims, looks for a matching name and then tries ParseDecimal. Base64Decode strips
 * whitespace and padding and checks the length before it decodes.
 */
#include "foundation/util/StringUtil.h"

#include <array>
#include <charconv>

#include "engine/core/Log.h"

namespace hw {
namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool StringUtil::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view StringUtil::Trim(std::string_view text) {
  constexpr std::string_view space = " \t\r\n";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

std::optional<std::int64_t> StringUtil::ParseDecimal(std::string_view text) {
  // from_chars accepts a leading minus but no plus, so a plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, so "12x" gives nothing; a number beyond 64 bits
  // sets ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string StringUtil::Base64Encode(std::string_view plainText) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
  out.reserve((plainText.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= plainText.size(); i += 3) {
    auto b0 = static_cast<unsigned char>(plainText[i]);
    auto b1 = static_cast<unsigned char>(plainText[i + 1]);
    auto b2 = static_cast<unsigned char>(plainText[i + 2]);
    out += kAlphabet[b0 >> 2];
    out += kAlphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
    out += kAlphabet[((b1 & 0x0f) << 2) | (b2 >> 6)];
    out += kAlphabet[b2 & 0x3f];
  }
  std::size_t rest = plainText.size() - i;
  // One byte fills two characters, the second padded with four zero bits: "M" (0x4D) gives indices
  // 19 and 16, so "TQ==".
  if (rest == 1) {
    auto b0 = static_cast<unsigned char>(plainText[i]);
    out += kAlphabet[b0 >> 2];
    out += kAlphabet[(b0 & 0x03) << 4];
    out += "==";
  } else if (rest == 2) {
    auto b0 = static_cast<unsigned char>(plainText[i]);
    auto b1 = static_cast<unsigned char>(plainText[i + 1]);
    out += kAlphabet[b0 >> 2];
    out += kAlphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
    out += kAlphabet[(b1 & 0x0f) << 2];
    out += '=';
  }
  return out;
}

std::string StringUtil::Base64Decode(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
  std::size_t padding = 0;
  while (!compact.empty() && compact.back() == '=' && padding < 2) {
    compact.pop_back();
    ++padding;
  }
  // A single leftover character holds only 6 bits, too few for a byte. "TQ==" passes with 2
  // characters and 2 pads, while "TQ" without its padding is refused.
  if ((compact.size() + padding) % 4 != 0 || compact.size() % 4 == 1) {
    log::Warn("[StringUtil].[Base64Decode]: not Base64 text");
    return {};
  }
  std::string out;
  unsigned int buffer = 0;
  int bits = 0;
  for (char c : compact) {
    int v = Base64Value(c);
    if (v < 0) {
      log::Warn("[StringUtil].[Base64Decode]: not Base64 text");
      return {};
    }
    // Bits already written out may shift off the top, since only the lowest ones are still read.
    // For "TQ", 19 and 16 make 12 bits: the upper 8 give 0x4D and the last 4 are dropped.
    buffer = (buffer << 6) | static_cast<unsigned int>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  return out;
}

bool StringUtil::String2bool(std::string_view value) {
  static constexpr std::array<std::string_view, 7> truths{"1", "true", "True", "TRUE", "Yes", "yes", "YES"};
  for (auto t : truths)
    if (t == value) return true;
  return false;
}

}  // namespace hw
