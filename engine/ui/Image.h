#pragma once
// A sprite drawn into its rectangle, tinted by its colour: whole (optionally keeping the
// sprite's aspect), nine-sliced by the sprite's borders, tiled at the sprite's size, or
// filled only in part (horizontally or vertically, from either end).
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteInfo.h"

namespace hw {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1 };

class Image : public Graphic {
 public:
  // One drawn piece: where on screen, and which part of the texture (fractions from the
  // bottom left; the outer rectangle is 0..1, the inner one is inside the borders).
  struct Piece {
    Rect rect;
    Rect uv;
  };
  static constexpr int kMaxTiles = 1024;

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
  // What this image draws now, in screen pixels.
  std::vector<Piece> Pieces() const;
  void AddDrawItems(std::vector<UiDrawItem>& out) const override;

  // Nine pieces of r (fewer without a centre or with zero borders). border is in screen
  // pixels; where r is narrower or lower than two borders, both shrink in proportion so
  // the corners meet and never overlap.
  static std::vector<Piece> Slice(Rect r, SpriteEdges border, SpriteEdges borderUv, bool fillCenter);
  // r covered by tiles of the given screen size from its bottom left, the last row and
  // column cut (with their texture fractions); at most kMaxTiles.
  static std::vector<Piece> Tile(Rect r, Vec2 tile);
  // The largest rectangle of the aspect inside r, placed by the pivot.
  static Rect FitAspect(Rect r, Vec2 size, Vec2 pivot);

 private:
  float ScreenPerCanvasUnit() const;
};

}  // namespace hw
