#pragma once
// Widths of UI text at a font size, measured with the UI font through SDL_ttf (headless too),
// so texts can wrap and size their balloons. Without the font it estimates: a CJK character
// is one font size wide, anything else a little over half.
#include <SDL_ttf.h>

#include <map>
#include <string_view>

namespace hw {

class FontMetrics {
 public:
  FontMetrics() = default;
  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  float Width(std::string_view utf8, int size);
  // True for the code points that may break a line on either side (CJK ideographs, kana,
  // Hangul, full-width punctuation).
  static bool IsCjk(char32_t cp);

 private:
  TTF_Font* Font(int size);
  std::map<int, TTF_Font*> fonts_;
  bool started_ = false;
  bool missing_ = false;
};

}  // namespace hw
