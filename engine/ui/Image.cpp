/*
 * Turns a sprite and its rectangle into textured screen quads. AddDrawItems takes the custom mesh
 * if there is one, else asks Pieces, which picks slicing, tiling or a single quad from the type
 * and the sprite's metrics. Slice, Tile and FitAspect are pure geometry that depends only on their
 * arguments; the other methods convert the sprite's sizes to screen pixels before calling the
 * first two.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace hw {

bool Image::GetSpriteInfo(SpriteInfo& out) const {
  if (sprite.empty()) return false;
  auto* ui = engine().GetService<UiSystem>();
  return ui && ui->GetSpriteInfo(sprite, out);
}

void Image::SetNativeSize() {
  SpriteInfo info;
  if (!GetSpriteInfo(info)) return;
  auto& rt = rectTransform();
  // With the anchors on one point, sizeDelta is the whole size rather than an addition to the span
  // between them.
  rt.anchorMax = rt.anchorMin;
  rt.sizeDelta = info.pixelSize;
}

float Image::ScreenPerCanvasUnit() const {
  float h = rectTransform().CanvasRect().height;
  return h > 0 ? rectTransform().ScreenRect().height / h : 1.0f;
}

Rect Image::FilledScreenRect(Rect* uv) const {
  Rect r = rectTransform().ScreenRect();
  Rect t{0, 0, 1, 1};
  // The aspect fit comes first, so the fill cuts the fitted picture and not the empty margin.
  if (preserveAspect && (type == ImageType::Simple || type == ImageType::Filled)) {
    SpriteInfo info;
    if (GetSpriteInfo(info)) r = FitAspect(r, info.pixelSize, rectTransform().pivot);
  }
  if (type == ImageType::Filled && fillAmount < 1) {
    float f = fillAmount < 0 ? 0 : fillAmount;
    if (fillMethod == FillMethod::Horizontal) {
      float w = r.width * f;
      // At 0.25 from the right, a rectangle at x 100 and 200 wide becomes x 250, width 50, with u
      // from 0.75 to 1: the texture is cropped, not squeezed.
      if (fillOrigin == 1) {
        r.x = r.xMax() - w;
        t.x = 1 - f;
      }
      r.width = w;
      t.width = f;
    } else {
      float h = r.height * f;
      if (fillOrigin == 1) {
        r.y = r.yMax() - h;
        t.y = 1 - f;
      }
      r.height = h;
      t.height = f;
    }
  }
  if (uv) *uv = t;
  return r;
}

Rect Image::FitAspect(Rect r, Vec2 size, Vec2 pivot) {
  if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float aspect = size.x / size.y;
  // A 200x100 rectangle and a square sprite give width 100, and pivot 0.5 puts half of the spare
  // 100 on the left.
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    float h = r.width / aspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

std::vector<Image::Piece> Image::Slice(Rect r, SpriteEdges b, SpriteEdges uvB, bool fillCenter) {
  auto shrink = [](float& lo, float& hi, float room) {
    float sum = lo + hi;
    if (sum > room && sum > 0) {
      // Borders of 30 and 10 in a room of 20 become 15 and 5. The texture fractions stay, so the
      // corners are scaled down whole.
      float k = std::max(room, 0.0f) / sum;
      lo *= k;
      hi *= k;
    }
  };
  shrink(b.left, b.right, r.width);
  shrink(b.bottom, b.top, r.height);
  const float xs[4] = {r.x, r.x + b.left, r.xMax() - b.right, r.xMax()};
  const float ys[4] = {r.y, r.y + b.bottom, r.yMax() - b.top, r.yMax()};
  const float us[4] = {0, uvB.left, 1 - uvB.right, 1};
  const float vs[4] = {0, uvB.bottom, 1 - uvB.top, 1};
  std::vector<Piece> out;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      Rect rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (rect.width <= 0 || rect.height <= 0) continue;
      out.push_back({rect, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
    }
  return out;
}

std::vector<Image::Piece> Image::Tile(Rect r, Vec2 tile) {
  std::vector<Piece> out;
  if (tile.x <= 0 || tile.y <= 0 || r.width <= 0 || r.height <= 0) return out;
  // Too many tiles for the rectangle: grow them rather than draw thousands of quads.
  float count = std::ceil(r.width / tile.x) * std::ceil(r.height / tile.y);
  if (count > kMaxTiles) {
    float k = std::sqrt(count / kMaxTiles) * 1.01f;
    tile = {tile.x * k, tile.y * k};
  }
  // Width 250 with tiles of 100 gives 100, 100 and 50, the last with u up to 0.5. The small margin
  // keeps rounding from adding a sliver.
  for (float y = r.y; y < r.yMax() - 1e-3f; y += tile.y) {
    float h = std::min(tile.y, r.yMax() - y);
    for (float x = r.x; x < r.xMax() - 1e-3f; x += tile.x) {
      float w = std::min(tile.x, r.xMax() - x);
      out.push_back({{x, y, w, h}, {0, 0, w / tile.x, h / tile.y}});
    }
  }
  return out;
}

std::vector<Image::Piece> Image::Pieces() const {
  SpriteInfo info;
  // Sliced or tiled images without known metrics, and sliced ones without borders, fall through to
  // one stretched quad.
  bool known = (type == ImageType::Sliced || type == ImageType::Tiled) && GetSpriteInfo(info);
  if (known && type == ImageType::Sliced) {
    const SpriteEdges& bp = info.border;
    if (bp.left + bp.right + bp.bottom + bp.top > 0 && info.pixelSize.x > 0 && info.pixelSize.y > 0) {
      float k = ScreenPerCanvasUnit();
      // Border pixels count as canvas units: at 1.5 screen pixels per unit a border of 12 covers
      // 18, while in a 48-pixel texture its fraction stays 0.25.
      SpriteEdges screen{bp.left * k, bp.bottom * k, bp.right * k, bp.top * k};
      SpriteEdges uv{bp.left / info.pixelSize.x, bp.bottom / info.pixelSize.y, bp.right / info.pixelSize.x,
                     bp.top / info.pixelSize.y};
      return Slice(rectTransform().ScreenRect(), screen, uv, fillCenter);
    }
  }
  if (known && type == ImageType::Tiled) {
    float k = ScreenPerCanvasUnit();
    return Tile(rectTransform().ScreenRect(), {info.pixelSize.x * k, info.pixelSize.y * k});
  }
  Piece p;
  p.rect = FilledScreenRect(&p.uv);
  return {p};
}

void Image::AddDrawItems(std::vector<UiDrawItem>& out) const {
  if (AddMeshItem(out)) return;
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Quad;
  item.color = color;
  item.sprite = sprite;
  item.material = material;
  // The clip does not depend on the piece, so it is computed once for all of them.
  item.clipped = ClipRect(item.clip);
  for (const Piece& p : Pieces()) {
    item.rect = p.rect;
    item.uv = p.uv;
    out.push_back(item);
  }
}

}  // namespace hw
