#pragma once
// Paints placeholder shapes into a 32-bit surface: our stand-in for the art the game has not got.
#include <SDL.h>

#include <string_view>

#include "engine/core/Math.h"

namespace hw {

enum class ArtShapeKind { Rect, Ellipse, Triangle, Rounded };

class PlaceholderPainter {
 public:
  // surface must be SDL_PIXELFORMAT_RGBA32 and stays owned by the caller.
  explicit PlaceholderPainter(SDL_Surface& surface) : surface_(surface) {}

  // area is in pixels, origin top left. A triangle points up, down, left or right ('u','d','l','r').
  void Fill(ArtShapeKind kind, const Rect& area, Color color, char direction = 'u');
  // An outline of thickness pixels drawn inside the area's edge.
  void Outline(ArtShapeKind kind, const Rect& area, Color color, float thickness, char direction = 'u');
  // Mirrors everything painted so far, in place.
  void Mirror(bool horizontal, bool vertical);

  static bool ParseKind(std::string_view text, ArtShapeKind& out);

 private:
  bool Inside(ArtShapeKind kind, const Rect& area, char direction, float px, float py) const;
  void Blend(int x, int y, Color c);

  SDL_Surface& surface_;
};

}  // namespace hw
