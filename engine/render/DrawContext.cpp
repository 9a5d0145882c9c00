/*
 * Draws rectangles, textures and meshes through one SDL renderer, turning the engine's
 * bottom-left, y-up points into SDL's top-left, y-down ones. Textures are built from the sprite
 * art on first use and kept by name in maps that this object owns. Before a sprite or silhouette
 * lookup, the art's version and atlas generation are compared with the last ones seen, and stale
 * textures are destroyed. Drawing calls then take the texture pointers those lookups returned.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"

namespace hw {
namespace {
// Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 127.5 +
// 0.5 = 128, and 1.7 becomes 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer, SpriteArt& art, const Screen& screen)
    : renderer_(renderer), art_(art), screen_(screen) {}

// Destroying an SDL renderer frees its textures too, so this object must go before the renderer
// does.
DrawContext::~DrawContext() { ReleaseTextures(); }

// Destroys the textures in all three caches, scratch ones included, so a pointer obtained earlier
// must not be used after this runs.
void DrawContext::ReleaseTextures() {
  for (auto& byName : textures_) {
    for (auto& [name, t] : byName) SDL_DestroyTexture(t);
    byName.clear();
  }
  for (auto& [name, t] : silhouettes_)
    if (t) SDL_DestroyTexture(t);
  silhouettes_.clear();
  for (auto& [name, t] : scratch_)
    if (t) SDL_DestroyTexture(t);
  scratch_.clear();
  atlasNames_.clear();
}

SDL_Texture* DrawContext::SilhouetteTexture(std::string_view name) {
  // The version check comes first because a full release also empties atlasNames_, which leaves
  // the atlas step nothing to do when both numbers changed.
  if (artVersion_ != art_.version()) {
    ReleaseTextures();
    artVersion_ = art_.version();
  }
  if (atlasGeneration_ != art_.atlasGeneration()) {
    ReleaseAtlasTextures();
    atlasGeneration_ = art_.atlasGeneration();
  }
  // A null from an earlier failure is returned here as well, so missing art is not loaded again
  // until its entry is released.
  if (auto it = silhouettes_.find(name); it != silhouettes_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* s = art_.CreateSurface(name)) {
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha, so the loop can whiten the
    // first three bytes of a pixel and leave the alpha alone.
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
      SDL_LockSurface(rgba);
      for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad a row beyond its w * 4 bytes.
        auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      }
      SDL_UnlockSurface(rgba);
      tex = SDL_CreateTextureFromSurface(renderer_, rgba);
      SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(s);
  }
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // Recorded even when the texture could not be made, so a new atlas generation drops the cached
  // null and the page is tried again.
  if (art_.IsAtlas(name)) atlasNames_.insert(std::string(name));
  silhouettes_.emplace(std::string(name), tex);
  return tex;
}

// Returns the texture under this key while its size still matches; another size destroys it and
// makes a new one. A stored null is erased and retried on the next call, unlike a failed sprite.
SDL_Texture* DrawContext::ScratchTexture(std::string_view key, int w, int h) {
  auto it = scratch_.find(key);
  if (it != scratch_.end()) {
    int tw = 0, th = 0;
    if (it->second && SDL_QueryTexture(it->second, nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h)
      return it->second;
    if (it->second) SDL_DestroyTexture(it->second);
    scratch_.erase(it);
  }
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  } else {
    log::Warn("[DrawContext].[ScratchTexture]: ", SDL_GetError());
  }
  scratch_.emplace(std::string(key), tex);
  return tex;
}

// Drops the recorded atlas pages from the four flip maps and the silhouettes. Ordinary sprites and
// scratch textures stay.
void DrawContext::ReleaseAtlasTextures() {
  for (auto& name : atlasNames_) {
    for (auto& byName : textures_)
      if (auto it = byName.find(name); it != byName.end()) {
        if (it->second) SDL_DestroyTexture(it->second);
        byName.erase(it);
      }
    if (auto it = silhouettes_.find(name); it != silhouettes_.end()) {
      if (it->second) SDL_DestroyTexture(it->second);
      silhouettes_.erase(it);
    }
  }
  atlasNames_.clear();
}

// Returns the cached texture for this name and flip, or builds it from the art; null, after one
// warning, when that fails. The caller must not destroy the result.
SDL_Texture* DrawContext::SpriteTexture(std::string_view name, bool flipX, bool flipY) {
  if (artVersion_ != art_.version()) {
    ReleaseTextures();
    artVersion_ = art_.version();
  }
  // A repacked page changed: only the pages' textures are remade.
  if (atlasGeneration_ != art_.atlasGeneration()) {
    ReleaseAtlasTextures();
    atlasGeneration_ = art_.atlasGeneration();
  }
  // Bit 0 is the x flip and bit 1 the y flip, so a sprite flipped both ways is in map 3.
  auto& textures = textures_[(flipX ? 1 : 0) | (flipY ? 2 : 0)];
  if (auto it = textures.find(name); it != textures.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* s = art_.CreateSurface(name, flipX, flipY)) {
    tex = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  if (art_.IsAtlas(name)) atlasNames_.insert(std::string(name));
  if (!tex)
    log::Warn("[DrawContext].[SpriteTexture]: no texture for ", name, ": ", SDL_GetError());
  else
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  textures.emplace(std::string(name), tex);
  return tex;
}

// SDL wants the top edge measured from the top: on a screen 720 high, a rectangle at y 100 with
// height 50 starts at 720 - 150 = 570.
SDL_FRect DrawContext::ToSdl(const Rect& r) const {
  return {r.x, static_cast<float>(screen_.height()) - r.yMax(), r.width, r.height};
}

void DrawContext::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(renderer_);
}

void DrawContext::FillRect(const Rect& screenRect, Color c) {
  SDL_FRect r = ToSdl(screenRect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderFillRectF(renderer_, &r);
  ++drawCalls_;
}

void DrawContext::DrawTexture(SDL_Texture* texture, const Rect& screenRect, Color tint, bool flipX, bool flipY,
                              float angle, Vec2 pivot) {
  if (!texture) return;
  SDL_FRect r = ToSdl(screenRect);
  // SDL keeps these mods on the texture between draws, so they are set on each call, or the last
  // user's tint would show.
  SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(tint.a));
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on a y-down screen; the world turns counter-clockwise.
  if (angle == 0 && flip == 0) {
    // The plain copy is far cheaper than the rotating one in the software renderer.
    SDL_RenderCopyF(renderer_, texture, nullptr, &r);
    ++drawCalls_;
    return;
  }
  // The pivot counts up from the bottom but SDL's centre counts down from the top: pivot y 0.25 in
  // a rectangle 100 high gives 75.
  SDL_FPoint center{pivot.x * r.w, (1 - pivot.y) * r.h};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &r, -angle, &center, static_cast<SDL_RendererFlip>(flip));
  ++drawCalls_;
}

// Draws the full texture as a plain copy, and a smaller or repeating part as a quad of two
// triangles whose corners carry the uv.
void DrawContext::DrawTexturePart(SDL_Texture* texture, const Rect& r, const Rect& uv, Color tint) {
  if (!texture) return;
  if (uv == Rect{0, 0, 1, 1}) {
    DrawTexture(texture, r, tint);
    return;
  }
  // The vertex colours tint; a mod left from a plain copy must not tint twice.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  Mesh m;
  int a = m.AddVertex({r.x, r.y, 0}, tint, {uv.x, uv.y});
  int b = m.AddVertex({r.x, r.yMax(), 0}, tint, {uv.x, uv.yMax()});
  int c = m.AddVertex({r.xMax(), r.yMax(), 0}, tint, {uv.xMax(), uv.yMax()});
  int d = m.AddVertex({r.xMax(), r.y, 0}, tint, {uv.xMax(), uv.y});
  m.AddTriangle(a, b, c);
  m.AddTriangle(c, d, a);
  DrawMesh(m, texture);
}

// An empty mesh counts as success; false means SDL refused the geometry.
bool DrawContext::DrawMesh(const Mesh& given, SDL_Texture* texture, const std::function<Vec2(Vec3)>& toScreen) {
  if (given.indices().empty()) return true;
  // SDL clamps texture coordinates; ours repeat, in the window and in screenshots alike.
  Mesh wrapped;
  const Mesh& mesh = texture && WrapTextureCoordinates(given, wrapped) ? wrapped : given;
  // Checked again because the wrapped mesh may have no triangles left.
  if (mesh.indices().empty()) return true;
  std::vector<SDL_Vertex> verts;
  verts.reserve(mesh.vertices().size());
  const float h = static_cast<float>(screen_.height());
  for (auto& v : mesh.vertices()) {
    Vec2 p = toScreen ? toScreen(v.position) : v.position.xy();
    // Both y and v are turned over: at height 720 a vertex at y 20 goes to 700, and v 0, the
    // texture's bottom, becomes SDL's 1.
    verts.push_back(
        {{p.x, h - p.y}, {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)}, {v.uv.x, 1 - v.uv.y}});
  }
  ++drawCalls_;
  if (SDL_RenderGeometry(renderer_, texture, verts.data(), static_cast<int>(verts.size()), mesh.indices().data(),
                         static_cast<int>(mesh.indices().size())) != 0) {
    log::Warn("[DrawContext].[DrawMesh]: ", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace hw
