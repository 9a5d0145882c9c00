#pragma once
// A text drawn with the CJK-capable UI font: alignment in its rectangle, line spacing,
// the simple colour markup. Lengths count code points, never bytes.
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

class Text : public Graphic {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  int fontSize = 28;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;

  const std::string& text() const { return text_; }
  // Widgets built on Text may treat a set text differently (a localisation key).
  virtual void SetText(std::string value) { text_ = std::move(value); }

  // Code points of the shown text, markup excluded when richText is on.
  std::size_t length() const;
  std::vector<RichText::Run> Runs() const;
  // The shown lines (split at line feeds), markup kept.
  std::vector<std::string> Lines() const;
  // Height of the text block in canvas units, from the line count and spacing.
  float preferredHeight() const;
  void AddDrawItems(std::vector<UiDrawItem>& out) const override;

 private:
  std::string text_;
};

}  // namespace hw
