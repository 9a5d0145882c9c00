#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace hw {

std::size_t Text::length() const { return richText ? RichText::VisibleLength(text_) : Utf8::Length(text_); }

std::vector<RichText::Run> Text::Runs() const {
  if (!richText) return {{text_, color, false}};
  return RichText::Parse(text_, color);
}

std::vector<std::string> Text::Lines() const {
  std::vector<std::string> lines(1);
  for (char c : text_) {
    if (c == '\n')
      lines.emplace_back();
    else if (c != '\r')
      lines.back() += c;
  }
  return lines;
}

float Text::BlockHeight(std::size_t lines) const {
  float n = static_cast<float>(std::max<std::size_t>(lines, 1));
  return LineHeight() + (n - 1) * LineHeight() * lineSpacing;
}

float Text::preferredHeight() const {
  if (horizontalOverflow == HorizontalWrapMode::Wrap) return PreferredHeightForWidth(rectTransform().rect().width);
  return BlockHeight(Lines().size());
}

float Text::PreferredHeightForWidth(float width) const { return BlockHeight(LayoutLines(width).size()); }

float Text::preferredWidth() const {
  float widest = 0;
  FontMetrics& fm = UiSystem::Of(engine()).fontMetrics();
  for (auto& line : LayoutLines(0)) {
    std::string plain;
    for (auto& r : line) plain += r.text;
    widest = std::max(widest, fm.Width(plain, fontSize));
  }
  return widest;
}

std::vector<std::vector<RichText::Run>> Text::LayoutLines(float width) const {
  // Tokens: a word with its trailing spaces, one CJK character (with trailing spaces), or a
  // line feed. Lines break between tokens, and inside a token only when it alone is too wide.
  struct Token {
    std::vector<RichText::Run> runs;
    std::string plain;
    std::size_t trimmed = 0;  // bytes of plain without its trailing spaces
    bool newline = false;
  };
  std::vector<Token> tokens;
  auto append = [](std::vector<RichText::Run>& runs, const RichText::Run& from, std::string_view s) {
    if (runs.empty() || !(runs.back().color == from.color) || runs.back().tinted != from.tinted)
      runs.push_back({"", from.color, from.tinted});
    runs.back().text += s;
  };
  bool open = false;  // the last token may still grow (a word or its spaces)
  bool inSpaces = false;
  for (const RichText::Run& run : Runs()) {
    const std::string& t = run.text;
    for (std::size_t i = 0; i < t.size();) {
      std::size_t n = Utf8::SequenceLength(t, i);
      std::string_view ch(t.data() + i, n);
      i += n;
      if (ch == "\r") continue;
      if (ch == "\n") {
        tokens.push_back({{}, "", 0, true});
        open = false;
        continue;
      }
      auto cps = Utf8::Decode(ch);
      bool space = ch == " " || ch == "\t";
      bool cjk = !cps.empty() && FontMetrics::IsCjk(cps.front());
      if (space) {
        if (tokens.empty() || tokens.back().newline) tokens.push_back({});
        append(tokens.back().runs, run, ch);
        tokens.back().plain += ch;
        inSpaces = true;
        open = true;
        continue;
      }
      if (!open || inSpaces || cjk) tokens.push_back({});
      append(tokens.back().runs, run, ch);
      tokens.back().plain += ch;
      tokens.back().trimmed = tokens.back().plain.size();
      inSpaces = false;
      open = !cjk;
    }
  }
  std::vector<std::vector<RichText::Run>> lines(1);
  if (tokens.empty()) return lines;
  FontMetrics* fm = width > 0 ? &UiSystem::Of(engine()).fontMetrics() : nullptr;
  std::string linePlain;  // the current line's text, to measure with the token added
  auto addRuns = [&](const std::vector<RichText::Run>& runs) {
    for (auto& r : runs) append(lines.back(), r, r.text);
  };
  auto newLine = [&] {
    // Spaces at the end of a wrapped line are not shown.
    auto& l = lines.back();
    while (!l.empty()) {
      auto& s = l.back().text;
      while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
      if (!s.empty()) break;
      l.pop_back();
    }
    lines.emplace_back();
    linePlain.clear();
  };
  for (const Token& tok : tokens) {
    if (tok.newline) {
      lines.emplace_back();
      linePlain.clear();
      continue;
    }
    if (!fm) {
      addRuns(tok.runs);
      continue;
    }
    std::string_view word(tok.plain.data(), tok.trimmed);
    if (!linePlain.empty() && fm->Width(linePlain + std::string(word), fontSize) > width) newLine();
    if (linePlain.empty() && fm->Width(word, fontSize) > width) {
      // One word wider than the line: break it between characters.
      for (const RichText::Run& r : tok.runs) {
        for (std::size_t i = 0; i < r.text.size();) {
          std::size_t n = Utf8::SequenceLength(r.text, i);
          std::string ch = r.text.substr(i, n);
          i += n;
          if (!linePlain.empty() && ch != " " && fm->Width(linePlain + ch, fontSize) > width) newLine();
          append(lines.back(), r, ch);
          linePlain += ch;
        }
      }
      continue;
    }
    addRuns(tok.runs);
    linePlain += tok.plain;
  }
  return lines;
}

void Text::AddDrawItems(std::vector<UiDrawItem>& out) const {
  if (text_.empty()) return;
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Text;
  item.rect = rectTransform().ScreenRect();
  item.color = color;
  if (horizontalOverflow == HorizontalWrapMode::Wrap) {
    // Line feeds at the wrap points; the painter splits lines there.
    auto lines = LayoutLines(rectTransform().rect().width);
    for (std::size_t l = 0; l < lines.size(); ++l) {
      if (l > 0) item.runs.push_back({"\n", color, false});
      for (auto& r : lines[l]) item.runs.push_back(r);
    }
  } else {
    item.runs = Runs();
  }
  Canvas* c = rectTransform().canvas();
  float k = c ? c->scaleFactor() : 1.0f;
  // Screen pixels per layout unit; the canvas rectangle of a world canvas is in world units.
  if (c && c->renderMode == RenderMode::WorldSpace && rectTransform().rect().height > 0)
    k = item.rect.height / rectTransform().rect().height;
  item.fontSize = static_cast<int>(static_cast<float>(fontSize) * k + 0.5f);
  item.alignment = static_cast<int>(alignment);
  item.lineSpacing = lineSpacing;
  item.clipped = ClipRect(item.clip);
  out.push_back(std::move(item));
}

}  // namespace hw
