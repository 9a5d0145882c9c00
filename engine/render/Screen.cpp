/*
 * Stores the new size before raising the resize event, so handlers already read the new values.
 */
#include "engine/render/Screen.h"

namespace hw {

void Screen::SetSize(int width, int height) {
  int w = width < 1 ? 1 : width;
  int h = height < 1 ? 1 : height;
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  resized.Raise(w, h);
}

}  // namespace hw
