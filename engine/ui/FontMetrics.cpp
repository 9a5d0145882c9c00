/*
 * Measures text with one cached font per size, opened on first use, and falls back to a
 * per-character estimate when SDL_ttf cannot start, the font cannot be opened or measuring fails.
 */
#include "engine/ui/FontMetrics.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace hw {

FontMetrics::~FontMetrics() {
  // SDL_ttf needs its fonts closed before TTF_Quit.
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (started_) TTF_Quit();
}

bool FontMetrics::IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

TTF_Font* FontMetrics::Font(int size) {
  if (missing_ || size <= 0) return nullptr;
  if (!started_) {
    if (TTF_Init() != 0) {
      missing_ = true;
      return nullptr;
    }
    started_ = true;
  }
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(Text::kFontPath, size);
  if (!f) {
    log::Warn("[FontMetrics].[Font]: cannot open ", Text::kFontPath, ", text widths are estimated");
    // One failed open turns off measuring at every size for good, so the warning appears once
    // rather than per text.
    missing_ = true;
    return nullptr;
  }
  fonts_[size] = f;
  return f;
}

float FontMetrics::Width(std::string_view text, int size) {
  if (text.empty() || size <= 0) return 0;
  if (TTF_Font* f = Font(size)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) == 0) return static_cast<float>(w);
  }
  float w = 0;
  // At size 20, one CJK character and two Latin letters give 20 + 11 + 11 = 42.
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = Utf8::SequenceLength(text, i);
    auto cps = Utf8::Decode(text.substr(i, n));
    char32_t cp = cps.empty() ? 0 : cps.front();
    w += static_cast<float>(size) * (IsCjk(cp) ? 1.0f : 0.55f);
    i += n;
  }
  return w;
}

}  // namespace hw
