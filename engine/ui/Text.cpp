#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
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

float Text::preferredHeight() const {
  auto n = static_cast<float>(Lines().size());
  float line = static_cast<float>(fontSize) * 1.2f;
  return line + (n - 1) * line * lineSpacing;
}

void Text::AddDrawItems(std::vector<UiDrawItem>& out) const {
  if (text_.empty()) return;
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Text;
  item.rect = rectTransform().ScreenRect();
  item.color = color;
  item.runs = Runs();
  Canvas* c = rectTransform().canvas();
  float k = c ? c->scaleFactor() : 1.0f;
  if (c && c->renderMode == RenderMode::WorldSpace && rectTransform().CanvasRect().height > 0)
    k = item.rect.height / rectTransform().CanvasRect().height;
  item.fontSize = static_cast<int>(static_cast<float>(fontSize) * k + 0.5f);
  item.alignment = static_cast<int>(alignment);
  item.lineSpacing = lineSpacing;
  item.clipped = ClipRect(item.clip);
  out.push_back(std::move(item));
}

}  // namespace hw
