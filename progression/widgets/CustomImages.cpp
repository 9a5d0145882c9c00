/*
 * Computes the screen-space corners and texture coordinates of two image widgets and hands them to
 * AddQuad. One keeps its quad and stretches the texture coordinates past 1 to repeat the sprite;
 * the other moves two corners to cut the fill at a slant. In both, PopulateMesh returns false when
 * there is no sprite to work with, while true with an empty mesh means that nothing is to be
 * drawn.
 */
#include "progression/widgets/CustomImages.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace hw {

// Each CustonImage rebuild overwrites all four entries before using them, so nothing carries over
// between instances, but two rebuilds must not run at the same time.
std::array<Vec3, 4> CustonImage::positions_{};
std::array<Vec3, 4> CustonImage::uvs_{};

void AddQuad(Mesh& mesh, Vec2 posMin, Vec2 posMax, Color color, Vec2 uvMin, Vec2 uvMax) {
  // Taken before the vertices are added, so the triangle indices stay right when the mesh already
  // holds other quads.
  const int start = mesh.vertexCount();
  mesh.AddVertex({posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y});
  mesh.AddVertex({posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y});
  mesh.AddVertex({posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y});
  mesh.AddVertex({posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y});
  mesh.AddTriangle(start, start + 1, start + 2);
  mesh.AddTriangle(start + 2, start + 3, start);
}

void AddQuad(Mesh& mesh, const std::array<Vec3, 4>& positions, Color color, const std::array<Vec3, 4>& uvs) {
  const int start = mesh.vertexCount();
  for (int i = 0; i < 4; ++i) mesh.AddVertex(positions[i], color, {uvs[i].x, uvs[i].y});
  mesh.AddTriangle(start, start + 1, start + 2);
  mesh.AddTriangle(start + 2, start + 3, start);
}

namespace {

// Screen pixels per canvas unit of the widget's rectangle.
float ScreenPerUnit(const RectTransform& rt) {
  // The height ratio stands for both axes; a rectangle without height falls back to 1 instead of
  // dividing by zero.
  float h = rt.CanvasRect().height;
  return h > 0 ? rt.ScreenRect().height / h : 1.0f;
}

// Borders of one axis scaled to the pixel-adjusted size, then shrunk so they never cross.
void AdjustBorders(float& lo, float& hi, float adjustedSize, float ownSize) {
  if (ownSize != 0) {
    float k = adjustedSize / ownSize;
    lo *= k;
    hi *= k;
  }
  // Borders of 30 and 50 on a size of 40 sum to 80, so both are halved to 15 and 25 and just meet.
  float sum = lo + hi;
  if (sum != 0 && sum > adjustedSize) {
    float k = adjustedSize / sum;
    lo *= k;
    hi *= k;
  }
}

}  // namespace

bool RepeatImageCustom::PopulateMesh(Mesh& mesh) const {
  SpriteInfo info;
  if (sprite.empty() || !GetSpriteInfo(info)) return false;
  const RectTransform& rt = rectTransform();
  const Rect screen = rt.ScreenRect();
  // Whole pixels, so the tiles do not shimmer as the rectangle moves.
  const float x = std::round(screen.x), y = std::round(screen.y);
  const float width = std::round(screen.xMax()) - x, height = std::round(screen.yMax()) - y;
  const float k = ScreenPerUnit(rt);
  // The unrounded size; only its width and height are used, to tell AdjustBorders how much the
  // rounding changed each axis.
  const Rect own{screen.x, screen.y, rt.rect().width * k, rt.rect().height * k};

  // 100 pixels per unit is the neutral scale: at 200 ppu is 2 and the tiles come out half as
  // large.
  float ppu = info.pixelsPerUnit / 100.0f;
  // Written as a negated test so that NaN is caught along with zero and negative values. The
  // warning is given once per widget, as the mesh may be rebuilt often.
  if (!(ppu > 0)) {
    if (!warnedPpu_)
      log::Warn("[RepeatImageCustom].[PopulateMesh]: sprite ", sprite, " has pixels per unit ", info.pixelsPerUnit,
                "; drawing at 100");
    warnedPpu_ = true;
    ppu = 1;
  }
  const SpriteEdges& b = info.border;
  const Vec2 px = info.pixelSize;
  // The texture range inside the borders; a sprite without a size gets the full 0 to 1 range
  // instead of a division by zero.
  const Vec2 uvMin{px.x > 0 ? b.left / px.x : 0, px.y > 0 ? b.bottom / px.y : 0};
  const Vec2 uvMax{px.x > 0 ? 1 - b.right / px.x : 1, px.y > 0 ? 1 - b.top / px.y : 1};
  const float tileW = (px.x - b.left - b.right) / ppu * k;
  const float tileH = (px.y - b.bottom - b.top) / ppu * k;
  float left = b.left / ppu * k, right = b.right / ppu * k;
  float bottom = b.bottom / ppu * k, top = b.top / ppu * k;
  AdjustBorders(left, right, width, own.width);
  AdjustBorders(bottom, top, height, own.height);

  // The number of tiles across the centre. With no borders, a width of 300 and a tile of 100 give
  // 3, so u runs from 0 to 3 and the sprite shows three times if its texture wraps. A tile without
  // a size counts as one repeat.
  const float nx = tileW <= 0 ? 1 : (width - right - left) / tileW;
  const float ny = tileH <= 0 ? 1 : (height - top - bottom) / tileH;
  if (!fillCenter) return true;
  const Vec2 offset{uvXOffset, uvYOffset};
  // The offset shifts the texture coordinates alone, so changing it scrolls the pattern while the
  // quad stays put.
  AddQuad(mesh, {x + left, y + bottom}, {x + width - right, y + height - top}, color,
          {uvMin.x * nx + offset.x, uvMin.y * ny + offset.y}, {uvMax.x * nx + offset.x, uvMax.y * ny + offset.y});
  return true;
}

bool CustonImage::PopulateMesh(Mesh& mesh) const {
  if (sprite.empty()) return false;
  const float f = fillAmount;
  // An almost empty fill adds no quad, yet returns true because the widget has handled its
  // drawing.
  if (f < 0.001f) return true;
  Rect r = rectTransform().ScreenRect();
  SpriteInfo info;
  if (GetSpriteInfo(info) && info.pixelSize.x > 0 && info.pixelSize.y > 0) {
    // The sprite's empty margins are not drawn.
    const SpriteEdges& p = info.padding;
    // Screen pixels per sprite pixel: a 100-pixel sprite drawn 200 wide gives 2, so a left margin
    // of 10 moves the left edge in by 20.
    const float sx = r.width / info.pixelSize.x, sy = r.height / info.pixelSize.y;
    r = {r.x + p.left * sx, r.y + p.bottom * sy, r.width - (p.left + p.right) * sx, r.height - (p.bottom + p.top) * sy};
    if (preserveAspect)
      r = FitAspect(r, {info.pixelSize.x - p.left - p.right, info.pixelSize.y - p.bottom - p.top},
                    rectTransform().pivot);
  }
  // The edges are rounded and the size is taken from them; rounding the size on its own could
  // leave the far edge off the pixel grid.
  r = {std::round(r.x), std::round(r.y), std::round(r.xMax()) - std::round(r.x),
       std::round(r.yMax()) - std::round(r.y)};
  const float xMin = r.x, yMin = r.y, xMax = r.xMax(), yMax = r.yMax();
  const float uMin = 0, vMin = 0, uMax = 1, vMax = 1;
  const float W = xMax - xMin, U = uMax - uMin;
  positions_ = {Vec3{xMin, yMin, 0}, Vec3{xMin, yMax, 0}, Vec3{xMax, yMax, 0}, Vec3{xMax, yMin, 0}};
  uvs_ = {Vec3{uMin, vMin, 0}, Vec3{uMin, vMax, 0}, Vec3{uMax, vMax, 0}, Vec3{uMax, vMin, 0}};
  if (fillOrigin == 0) {
    // The top end leads by a share of the unfilled part and the bottom end lags by a share of the
    // filled part. With a fill of 0.5, topInterval 0.2 and buttonInterval 0.1, they lie at 0.6 and
    // 0.45 of the width. Texture coordinates are cut at the same fractions, so the sprite is
    // cropped, not squeezed.
    const float topK = f + topInterval * (1 - f);
    const float bottomK = (1 - buttonInterval) * f;
    positions_[2].x = xMin + W * topK;
    positions_[3].x = xMin + W * bottomK;
    uvs_[2].x = uMin + U * topK;
    uvs_[3].x = uMin + U * bottomK;
  } else {
    const float topK = (1 - topInterval) * f;
    const float bottomK = f + buttonInterval * (1 - f);
    positions_[2].x = xMax - W * topK;
    positions_[3].x = xMax - W * bottomK;
    uvs_[2].x = uMax - U * topK;
    uvs_[3].x = uMax - U * bottomK;
  }
  AddQuad(mesh, positions_, color, uvs_);
  return true;
}

}  // namespace hw
