/*
 * Chooses how to draw by comparing the material's shader name with a few known ones. DrawSprite
 * handles effects tied to a sprite: an outline, an additive copy, or a plain tinted draw for other
 * names. DrawScreen handles the darkening, filling a coarse pixel grid from Darkness and
 * stretching it over the screen. Textures come from the DrawContext, which keeps and owns them.
 */
#include "engine/render/MaterialEffects.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"

namespace hw {
namespace {

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool IsGrabGlass(const std::string& shader) {
  return shader == MaterialEffects::kGrabGlass || shader == MaterialEffects::kGrabGlassAlt;
}

}  // namespace

void MaterialEffects::DrawSprite(DrawContext& ctx, std::string_view sprite, const Rect& rect, const Rect& uv,
                                 Color color, const Material* m, bool flipX, bool flipY, float angle, Vec2 pivot) {
  auto plain = [&](SDL_Texture* tex, const Rect& r, Color tint) {
    // No flip is passed on because SpriteTexture already returned mirrored art, and a second flip
    // would undo it.
    if (uv == Rect{0, 0, 1, 1} || flipX || flipY || angle != 0)
      ctx.DrawTexture(tex, r, tint, false, false, angle, pivot);
    else
      ctx.DrawTexturePart(tex, r, uv, tint);
  };
  if (!m) {
    plain(ctx.SpriteTexture(sprite, flipX, flipY), rect, color);
    return;
  }
  if (m->shader() == kOutline) {
    float size = m->GetFloat("_OutlineSize", 1);
    Color outline = m->GetColor("_OutlineColor");
    outline.a *= color.a;
    if (size > 0 && outline.a > 0) {
      SDL_Texture* sil = ctx.SilhouetteTexture(sprite);
      // Eight offset copies of the silhouette make the outline; the sprite covers their middle.
      const float d = size * 0.7071f;
      const Vec2 offsets[8] = {{size, 0}, {-size, 0}, {0, size}, {0, -size}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
      for (Vec2 o : offsets) plain(sil, {rect.x + o.x, rect.y + o.y, rect.width, rect.height}, outline);
    }
    plain(ctx.SpriteTexture(sprite, flipX, flipY), rect, Times(color, m->Tint()));
    return;
  }
  if (IsGrabGlass(m->shader())) {
    const std::string& main = m->GetTexture("_MainTex");
    SDL_Texture* tex = ctx.SpriteTexture(main.empty() ? sprite : std::string_view(main), flipX, flipY);
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    plain(tex, rect, Times(color, m->Tint()));
    // The texture is cached and shared with ordinary draws, so blending must be put back or they
    // would be added onto the picture too.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return;
  }
  plain(ctx.SpriteTexture(sprite, flipX, flipY), rect, Times(color, m->Tint()));
}

// Takes the smallest value over the holes, so overlapping rims never darken each other. With
// radius 10 and smooth 20, a point 20 from the centre has d 10 and t 0.5, giving 0.25 * 2 = 0.5.
float MaterialEffects::Darkness(Vec2 p, const std::vector<Vec4>& holes, float smooth) {
  float dark = 1;
  for (const Vec4& h : holes) {
    float d = std::hypot(p.x - h.x, p.y - h.y) - h.z;
    if (d <= 0) return 0;
    if (smooth > 0 && d < smooth) {
      float t = d / smooth;
      dark = std::min(dark, t * t * (3 - 2 * t));
    }
  }
  return dark;
}

bool MaterialEffects::DrawScreen(DrawContext& ctx, const Material& m) {
  if (m.shader() != kDarkEffect) return false;
  const int sw = ctx.screen().width(), sh = ctx.screen().height();
  if (sw <= 0 || sh <= 0) return true;
  std::vector<Vec4> holes = m.GetVectorArray("_Item");
  int count = m.GetInt("_ItemCnt", static_cast<int>(holes.size()));
  // The clamp keeps resize from growing the list: a count above the array's size uses all its
  // holes, and a negative one uses none.
  holes.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(holes.size()))));
  const float smooth = static_cast<float>(std::max(0, m.GetInt("_SmoothLength", 0)));
  Color dark = m.HasProperty("_DarkColor") ? m.GetColor("_DarkColor") : Color{0, 0, 0, 1};
  // Without holes the darkness is even, so one rectangle replaces the grid.
  if (holes.empty()) {
    ctx.FillRect({0, 0, static_cast<float>(sw), static_cast<float>(sh)}, dark);
    return true;
  }
  // Rounds up so the grid reaches the far edges: a width of 1921 needs 481 cells, which cover 1924
  // pixels.
  const int w = (sw + kDarkCell - 1) / kDarkCell, h = (sh + kDarkCell - 1) / kDarkCell;
  SDL_Texture* tex = ctx.ScratchTexture("dark", w, h);
  if (!tex) return true;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return true;
  // A screen pixel blends the grid points around it, so each point is judged with the holes
  // widened by that reach: a hole's own pixels are never darkened.
  const float reach = static_cast<float>(kDarkCell) * 1.5f;
  std::vector<Vec4> widened = holes;
  for (auto& hole : widened) hole.z += reach;
  const Uint8 r = Byte(dark.r), g = Byte(dark.g), b = Byte(dark.b);
  // A locked streaming texture need not hold its old pixels, so each one is written, colour
  // included.
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(pixels) + y * pitch;
    // Row 0 is the top of the screen; screen points count from the bottom.
    float py = static_cast<float>(sh) - (static_cast<float>(y) + 0.5f) * kDarkCell;
    for (int x = 0; x < w; ++x) {
      // Samples the middle of the cell: column 0 is judged at x 2, column 1 at x 6.
      float px = (static_cast<float>(x) + 0.5f) * kDarkCell;
      Uint8* o = row + x * 4;
      o[0] = r;
      o[1] = g;
      o[2] = b;
      o[3] = Byte(dark.a * Darkness({px, py}, widened, smooth));
    }
  }
  SDL_UnlockTexture(tex);
  // The pixels already hold the final colour and alpha, so the mods are set to neutral.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  // Sized by whole cells, not by the screen, so the scale stays exactly kDarkCell; any excess
  // falls outside the picture.
  SDL_FRect dst{0, 0, static_cast<float>(w * kDarkCell), static_cast<float>(h * kDarkCell)};
  SDL_RenderCopyF(ctx.sdl(), tex, nullptr, &dst);
  return true;
}

}  // namespace hw
