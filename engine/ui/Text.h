#pragma once
// A text drawn with the CJK-capable UI font: alignment in its rectangle, line spacing,
// the simple colour markup, and word wrap within the rectangle's width (Latin breaks at
// spaces, CJK between characters). Lengths count code points, never bytes.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace hw {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

class Text : public Graphic {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  int fontSize = 28;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  // Overflow keeps each line whole however wide; Wrap breaks lines at the rectangle's width.
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Overflow;

  const std::string& text() const { return text_; }
  // Widgets built on Text may treat a set text differently (a localisation key).
  virtual void SetText(std::string value) { text_ = std::move(value); }

  // Code points of the shown text, markup excluded when richText is on.
  std::size_t length() const;
  std::vector<RichText::Run> Runs() const;
  // The shown lines (split at line feeds), markup kept.
  std::vector<std::string> Lines() const;
  // Height of the text block in canvas units, from the line count and spacing (wrapped at
  // the rectangle's width when wrapping).
  float preferredHeight() const;
  // Width of the widest line, unwrapped, in canvas units.
  float preferredWidth() const;
  // Height when wrapped at width (a balloon sizing itself around its text).
  float PreferredHeightForWidth(float width) const;
  // The shown lines as coloured runs: split at line feeds, and at width when width > 0.
  std::vector<std::vector<RichText::Run>> LayoutLines(float width) const;
  void AddDrawItems(std::vector<UiDrawItem>& out) const override;

 private:
  float LineHeight() const { return static_cast<float>(fontSize) * 1.2f; }
  float BlockHeight(std::size_t lines) const;
  std::string text_;
};

}  // namespace hw
