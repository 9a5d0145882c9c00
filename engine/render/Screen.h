#pragma once
// Screen metrics in pixels. The window backend updates them from the drawable size every
// frame; headless runs set them. Screen points have their origin at the bottom left, y up.
#include "engine/core/Event.h"

namespace hw {

class Screen {
 public:
  static constexpr float kFallbackDpi = 96.0f;
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  int width() const { return width_; }
  int height() const { return height_; }
  // Dots per inch; the fallback when the platform does not know it.
  float dpi() const { return dpi_ > 0 ? dpi_ : kFallbackDpi; }
  float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }

  // Sizes below one pixel are kept at one, so no caller divides by zero.
  void SetSize(int width, int height);
  void SetDpi(float dpi) { dpi_ = dpi; }

  // Raised with the new width and height when SetSize changes them (a window resize).
  Event<int, int> resized;

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  float dpi_ = 0;
};

}  // namespace hw
