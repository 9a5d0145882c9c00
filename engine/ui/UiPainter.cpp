/*
 * Draws a list of UI items in order, setting the clip rectangle for one item at a time and
 * choosing the quad, text or mesh path by its kind. Text is cut into lines of single-colour
 * pieces, each rendered to a white texture and coloured when drawn. Fonts are opened on demand and
 * kept until the painter is destroyed, while text textures are dropped at the end of each Draw.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

namespace hw {
namespace {

constexpr std::size_t kMaxCachedTexts = 256;

// Holds the clip for one item. The destructor turns clipping off rather than restoring an earlier
// rectangle, so these scopes must not be nested.
struct ClipScope {
  SDL_Renderer* r;
  bool on;
  ClipScope(DrawContext& ctx, const UiDrawItem& item) : r(ctx.sdl()), on(item.clipped) {
    if (!on) return;
    SDL_FRect f = ctx.ToSdl(item.clip);
    SDL_Rect clip{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                  static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
    SDL_RenderSetClipRect(r, &clip);
  }
  ~ClipScope() {
    if (on) SDL_RenderSetClipRect(r, nullptr);
  }
};

}  // namespace

// Fonts have to be closed before TTF_Quit, which shuts down the library they belong to.
UiPainter::~UiPainter() {
  DropTextures();
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

void UiPainter::DropTextures() {
  for (auto& [key, t] : texts_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  texts_.clear();
}

// Any failure sets fontMissing_, after which every call returns null at once, whatever the size.
// That keeps the warning to a single log entry instead of one per text and frame.
TTF_Font* UiPainter::Font(int size) {
  if (fontMissing_) return nullptr;
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      log::Warn("[UiPainter].[Font]: SDL_ttf did not start: ", TTF_GetError());
      fontMissing_ = true;
      return nullptr;
    }
    ttfStarted_ = true;
  }
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(Text::kFontPath, size);
  if (!f) {
    log::Warn("[UiPainter].[Font]: cannot open ", Text::kFontPath, ": ", TTF_GetError());
    fontMissing_ = true;
    return nullptr;
  }
  fonts_[size] = f;
  return f;
}

// The key joins size and text, as in "28:Hi", so the same words at two sizes get separate
// textures. The caller gets a copy of the entry, but the texture still belongs to texts_ and must
// not be destroyed by the caller.
UiPainter::TextTexture UiPainter::TextureFor(DrawContext& ctx, const std::string& text, int size) {
  std::string key = std::to_string(size) + ":" + text;
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  if (texts_.size() > kMaxCachedTexts) DropTextures();
  TextTexture t;
  if (TTF_Font* f = Font(size)) {
    // Rendered in white so that multiplying by a run's colour gives exactly that colour, and one
    // texture can serve runs of different colours.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      t.texture = SDL_CreateTextureFromSurface(ctx.sdl(), s);
      t.w = s->w;
      t.h = s->h;
      SDL_FreeSurface(s);
    }
  }
  // A failed render is stored as well, with a null texture, so the same string is not tried again
  // while the entry lasts.
  texts_[key] = t;
  return t;
}

void UiPainter::DrawQuad(DrawContext& ctx, const UiDrawItem& item) {
  if (item.sprite.empty()) {
    Color c = item.color;
    if (item.material) {
      Color t = item.material->Tint();
      // The tint multiplies each channel, alpha included: an item alpha of 0.5 under a tint alpha
      // of 0.5 draws at 0.25.
      c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    ctx.FillRect(item.rect, c);
    return;
  }
  MaterialEffects::DrawSprite(ctx, item.sprite, item.rect, item.uv, item.color, item.material.get());
}

void UiPainter::DrawText(DrawContext& ctx, const UiDrawItem& item) {
  if (item.fontSize <= 0) return;
  TTF_Font* font = Font(item.fontSize);
  if (!font) return;
  // Split the runs into lines of pieces.
  struct Piece {
    std::string text;
    Color color;
  };
  // Starts with one line, so lines.back() is valid and lines.size() - 1 cannot wrap below zero. A
  // run without a line feed continues the current line, which lets several colours share it; an
  // empty line stays in the list and takes up its height.
  std::vector<std::vector<Piece>> lines(1);
  for (auto& run : item.runs) {
    std::string cur;
    for (char ch : run.text) {
      if (ch == '\n') {
        if (!cur.empty()) lines.back().push_back({cur, run.color});
        cur.clear();
        lines.emplace_back();
      } else if (ch != '\r') {
        cur += ch;
      }
    }
    if (!cur.empty()) lines.back().push_back({cur, run.color});
  }
  float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * item.lineSpacing;
  // The last line counts with its font height, the others with the line step: height 30, step 32
  // and three lines give 30 + 64 = 94.
  float blockHeight = static_cast<float>(TTF_FontHeight(font)) + lineHeight * static_cast<float>(lines.size() - 1);
  // Reads the number in TextAnchor order, three columns to a row: 5 gives row 1 and column 2,
  // MiddleRight.
  int row = item.alignment / 3, col = item.alignment % 3;
  const Rect& r = item.rect;
  // The upper edge of the block, with y growing upwards. For a middle row with y 100, height 200
  // and a block of 94, top is 100 + 147 = 247, so the block spans 153 to 247 around the centre at
  // 200.
  float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockHeight) / 2 : r.y + blockHeight;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    std::vector<TextTexture> parts;
    float width = 0;
    for (auto& p : lines[l]) {
      parts.push_back(TextureFor(ctx, p.text, item.fontSize));
      width += static_cast<float>(parts.back().w);
    }
    // Centre and right alignment need the width of the whole line, so its pieces are measured
    // before the first is drawn.
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - width) / 2 : r.xMax() - width;
    float y = top - static_cast<float>(l) * lineHeight;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!parts[i].texture) continue;
      Rect dst{x, y - static_cast<float>(parts[i].h), static_cast<float>(parts[i].w), static_cast<float>(parts[i].h)};
      ctx.DrawTexture(parts[i].texture, dst, lines[l][i].color);
      x += static_cast<float>(parts[i].w);
    }
  }
}

void UiPainter::Draw(DrawContext& ctx, const std::vector<UiDrawItem>& items) {
  // Text textures live for one pass only: the renderer that owns them may be gone by the
  // next frame (a screenshot's software renderer, or the window's at shutdown).
  struct DropAtEnd {
    UiPainter* p;
    ~DropAtEnd() { p->DropTextures(); }
  } drop{this};
  for (auto& item : items) {
    ClipScope clip(ctx, item);
    switch (item.kind) {
      case UiDrawItem::Kind::Quad:
        DrawQuad(ctx, item);
        break;
      case UiDrawItem::Kind::Text:
        DrawText(ctx, item);
        break;
      case UiDrawItem::Kind::Mesh:
        if (item.mesh) ctx.DrawMesh(*item.mesh, item.sprite.empty() ? nullptr : ctx.SpriteTexture(item.sprite));
        break;
    }
  }
}

}  // namespace hw
