/*
 * Rasterises simple shapes into an RGBA surface, one pixel at a time. Fill and Outline turn an
 * area into a pixel range cut to the surface, ask Inside about the centre of each pixel and hand
 * the hits to Blend, which composites them over what is already there. Mirror swaps finished
 * pixels, so it has to follow the painting it should flip, and shapes painted later are not
 * affected.
 */
#include "engine/render/PlaceholderPainter.h"

#include <algorithm>
#include <cmath>

namespace hw {
namespace {
// The sign tells on which side of the line from a to b the point p lies, and zero means on the
// line. For a = (0,0), b = (4,0) and p = (1,2) the result is 8.
float Cross(float ax, float ay, float bx, float by, float px, float py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}
}  // namespace

void PlaceholderPainter::Mirror(bool horizontal, bool vertical) {
  auto* bytes = static_cast<Uint8*>(surface_.pixels);
  // Rows are stepped by pitch in bytes, because a surface row may be longer than its pixels.
  auto at = [&](int x, int y) { return reinterpret_cast<Uint32*>(bytes + y * surface_.pitch) + x; };
  int w = surface_.w;
  int h = surface_.h;
  // Each loop stops at the middle, since going on would swap the pixels back. At width 5, columns
  // 0 and 1 trade with 4 and 3, and column 2 stays.
  if (horizontal)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w / 2; ++x) std::swap(*at(x, y), *at(w - 1 - x, y));
  if (vertical)
    for (int y = 0; y < h / 2; ++y)
      for (int x = 0; x < w; ++x) std::swap(*at(x, y), *at(x, h - 1 - y));
}

bool PlaceholderPainter::ParseKind(std::string_view text, ArtShapeKind& out) {
  if (text == "rect")
    out = ArtShapeKind::Rect;
  else if (text == "ellipse")
    out = ArtShapeKind::Ellipse;
  else if (text == "triangle")
    out = ArtShapeKind::Triangle;
  else if (text == "rounded")
    out = ArtShapeKind::Rounded;
  else
    return false;
  return true;
}

bool PlaceholderPainter::Inside(ArtShapeKind kind, const Rect& a, char direction, float px, float py) const {
  // Rejecting empty areas protects the divisions below and lets Outline pass an inner area that
  // has shrunk to nothing.
  if (a.width <= 0 || a.height <= 0 || !a.Contains({px, py})) return false;
  switch (kind) {
    case ArtShapeKind::Rect:
      return true;
    case ArtShapeKind::Ellipse: {
      // Scales the ellipse to a unit circle. In an 8 by 4 area at the origin, the point (6,3)
      // gives 0.5 and 0.5, and their squares add up to 0.5, which is inside.
      float dx = (px - (a.x + a.width / 2)) / (a.width / 2);
      float dy = (py - (a.y + a.height / 2)) / (a.height / 2);
      return dx * dx + dy * dy <= 1.0f;
    }
    case ArtShapeKind::Rounded: {
      // The radius is a quarter of the shorter side, so the clamp limits below cannot cross.
      // Clamping finds the nearest point of the inner rectangle, and the distance to it rounds the
      // corners.
      float r = std::min(a.width, a.height) * 0.25f;
      float cx = std::clamp(px, a.x + r, a.xMax() - r);
      float cy = std::clamp(py, a.y + r, a.yMax() - r);
      return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    }
    case ArtShapeKind::Triangle: {
      float x0 = a.x, y0 = a.y, x1 = a.xMax(), y1 = a.yMax(), mx = a.x + a.width / 2, my = a.y + a.height / 2;
      float ax, ay, bx, by, cx, cy;
      // With y growing downwards, the tip of 'd' is at y1. Any letter other than 'd', 'l' or 'r'
      // points up.
      switch (direction) {
        case 'd':
          ax = x0, ay = y0, bx = x1, by = y0, cx = mx, cy = y1;
          break;
        case 'l':
          ax = x1, ay = y0, bx = x1, by = y1, cx = x0, cy = my;
          break;
        case 'r':
          ax = x0, ay = y0, bx = x0, by = y1, cx = x1, cy = my;
          break;
        default:
          ax = mx, ay = y0, bx = x1, by = y1, cx = x0, cy = y1;
          break;
      }
      float d1 = Cross(ax, ay, bx, by, px, py), d2 = Cross(bx, by, cx, cy, px, py), d3 = Cross(cx, cy, ax, ay, px, py);
      // The corners of 'r' run the opposite way round from the other directions, so either sign
      // may mean inside; only mixed signs mean outside. Points on an edge count as inside.
      bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
      return !(neg && pos);
    }
  }
  return false;
}

void PlaceholderPainter::Blend(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= surface_.w || y >= surface_.h) return;
  auto* row = static_cast<Uint8*>(surface_.pixels) + y * surface_.pitch;
  Uint8* p = row + x * 4;  // RGBA32 is R, G, B, A in memory on every platform
  float a = std::clamp(c.a, 0.0f, 1.0f);
  float da = p[3] / 255.0f;
  // Source over destination with colour not premultiplied, which is why mix divides by outA. A
  // source alpha of 0.5 over 0.5 gives 0.75.
  float outA = a + da * (1 - a);
  auto mix = [&](Uint8 dst, float src) {
    // Two fully transparent colours have nothing to mix, and the division would be by zero.
    if (outA <= 0) return Uint8{0};
    float v = (std::clamp(src, 0.0f, 1.0f) * a + dst / 255.0f * da * (1 - a)) / outA;
    return static_cast<Uint8>(std::lround(v * 255));
  };
  p[0] = mix(p[0], c.r);
  p[1] = mix(p[1], c.g);
  p[2] = mix(p[2], c.b);
  p[3] = static_cast<Uint8>(std::lround(outA * 255));
}

void PlaceholderPainter::Fill(ArtShapeKind kind, const Rect& area, Color color, char direction) {
  // Rounding outwards brings in partly covered pixels, and the centre test then decides. An area
  // from 2.6 to 5.2 tries columns 2 to 5 and paints 3 and 4.
  int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
  int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
  int x1 = std::min(surface_.w, static_cast<int>(std::ceil(area.xMax())));
  int y1 = std::min(surface_.h, static_cast<int>(std::ceil(area.yMax())));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (Inside(kind, area, direction, x + 0.5f, y + 0.5f)) Blend(x, y, color);
}

void PlaceholderPainter::Outline(ArtShapeKind kind, const Rect& area, Color color, float thickness, char direction) {
  // An area 10 wide with thickness 6 has an inner width of -2, which contains no point, so the
  // whole shape is painted.
  Rect inner{area.x + thickness, area.y + thickness, area.width - 2 * thickness, area.height - 2 * thickness};
  int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
  int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
  int x1 = std::min(surface_.w, static_cast<int>(std::ceil(area.xMax())));
  int y1 = std::min(surface_.h, static_cast<int>(std::ceil(area.yMax())));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      if (Inside(kind, area, direction, px, py) && !Inside(kind, inner, direction, px, py)) Blend(x, y, color);
    }
}

}  // namespace hw
