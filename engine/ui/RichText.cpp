/*
 * Reads colour markup in a single pass: Walk hands each visible character and each recognised tag
 * to callbacks, and Parse, Plain and VisiblePrefix differ only in what those callbacks do. Walk
 * reports a closing tag only while one is open, which lets Parse pop its colour stack without a
 * check.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

namespace hw {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// For #ff8000 the three pairs give 1, 128 / 255 (about 0.5) and 0, while alpha keeps its preset 1.
// On failure out is left untouched.
bool ParseColor(std::string_view v, Color& out) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  float c[4] = {1, 1, 1, 1};
  for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
    int hi = Hex(v[1 + k * 2]), lo = Hex(v[2 + k * 2]);
    if (hi < 0 || lo < 0) return false;
    c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

enum class Tag { None, Open, Close };

// Recognises a colour tag at text[i]; len and color are set when it is one.
Tag ReadTag(std::string_view text, std::size_t i, std::size_t& len, Color& color) {
  if (text.substr(i).starts_with("</color>")) {
    len = 8;
    return Tag::Close;
  }
  if (text.substr(i).starts_with("<color=")) {
    // A tag with no end or a malformed colour is no tag: Walk then emits its '<' as text and goes
    // on from the next character.
    auto end = text.find('>', i);
    if (end == std::string_view::npos) return Tag::None;
    if (!ParseColor(text.substr(i + 7, end - i - 7), color)) return Tag::None;
    len = end - i + 1;
    return Tag::Open;
  }
  return Tag::None;
}

template <class OnText, class OnOpen, class OnClose>
void Walk(std::string_view text, OnText onText, OnOpen onOpen, OnClose onClose) {
  std::size_t i = 0, depth = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::size_t len = 0;
      Color c;
      Tag t = ReadTag(text, i, len, c);
      if (t == Tag::Open) {
        ++depth;
        onOpen(c, text.substr(i, len));
        i += len;
        continue;
      }
      // A closing tag with nothing open falls through and is shown as text.
      if (t == Tag::Close && depth > 0) {
        --depth;
        onClose();
        i += len;
        continue;
      }
    }
    std::size_t n = Utf8::SequenceLength(text, i);
    if (!onText(text.substr(i, n))) return;
    i += n;
  }
}

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color baseColor) {
  std::vector<Run> runs;
  std::vector<Color> stack;
  auto current = [&]() { return stack.empty() ? baseColor : stack.back(); };
  auto append = [&](std::string_view s) {
    bool tinted = !stack.empty();
    // Comparing tinted as well as colour keeps text tagged in the base colour apart from text in
    // the widget's own colour.
    if (runs.empty() || runs.back().tinted != tinted || !(runs.back().color == current()))
      runs.push_back({"", current(), tinted});
    runs.back().text += s;
    return true;
  };
  Walk(
      text, append, [&](Color c, std::string_view) { stack.push_back(c); }, [&]() { stack.pop_back(); });
  return runs;
}

std::string RichText::Plain(std::string_view text) {
  std::string out;
  Walk(
      text,
      [&](std::string_view s) {
        out += s;
        return true;
      },
      [](Color, std::string_view) {}, [] {});
  return out;
}

std::size_t RichText::VisibleLength(std::string_view text) { return Utf8::Length(Plain(text)); }

std::string RichText::VisiblePrefix(std::string_view text, std::size_t n) {
  std::string out;
  std::size_t shown = 0, open = 0;
  bool full = false;
  Walk(
      text,
      [&](std::string_view s) {
        // The walk stops at the first character past the limit, not at the last one inside it, so
        // closing tags right after the last one are still copied. For <color=#ff0000>ab</color>
        // and n = 1, the walk stops at b and the loop at the end adds the missing closing tag.
        if (shown >= n) {
          full = true;
          return false;
        }
        out += s;
        ++shown;
        return true;
      },
      [&](Color, std::string_view tag) {
        // A tag opened once the limit is reached would enclose nothing, so it is left out.
        if (shown < n) {
          out += tag;
          ++open;
        }
      },
      [&]() {
        if (open > 0) {
          out += "</color>";
          --open;
        }
      });
  (void)full;
  for (; open > 0; --open) out += "</color>";
  return out;
}

}  // namespace hw
