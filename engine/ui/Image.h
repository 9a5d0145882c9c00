#pragma once
// A sprite drawn into its rectangle, tinted by its colour, optionally filled only in part
// (horizontally or vertically, from either end).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteInfo.h"

namespace hw {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1 };

class Image : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillCenter = true;
  bool preserveAspect = false;

  void SetFillAmount(float v) { fillAmount = v < 0 ? 0 : (v > 1 ? 1 : v); }
  // Sizes the rectangle to the sprite's pixel size; nothing without a known sprite.
  void SetNativeSize();
  // The sprite's metrics, when the UI knows them.
  bool GetSpriteInfo(SpriteInfo& out) const;
  // The part of the screen rectangle that the fill shows, with its texture fractions.
  Rect FilledScreenRect(Rect* uv = nullptr) const;
  void AddDrawItems(std::vector<UiDrawItem>& out) const override;
};

}  // namespace hw
