#include "engine/render/DrawContext.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"

namespace hw {
namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer, SpriteArt& art, const Screen& screen)
    : renderer_(renderer), art_(art), screen_(screen) {}

DrawContext::~DrawContext() { ReleaseTextures(); }

void DrawContext::ReleaseTextures() {
  for (auto& byName : textures_) {
    for (auto& [name, t] : byName) SDL_DestroyTexture(t);
    byName.clear();
  }
}

SDL_Texture* DrawContext::SpriteTexture(std::string_view name, bool flipX, bool flipY) {
  if (artVersion_ != art_.version()) {
    ReleaseTextures();
    artVersion_ = art_.version();
  }
  auto& textures = textures_[(flipX ? 1 : 0) | (flipY ? 2 : 0)];
  if (auto it = textures.find(name); it != textures.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* s = art_.CreateSurface(name, flipX, flipY)) {
    tex = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  if (!tex)
    log::Warn("[DrawContext].[SpriteTexture]: no texture for ", name, ": ", SDL_GetError());
  else
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  textures.emplace(std::string(name), tex);
  return tex;
}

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
  SDL_FPoint center{pivot.x * r.w, (1 - pivot.y) * r.h};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &r, -angle, &center, static_cast<SDL_RendererFlip>(flip));
  ++drawCalls_;
}

bool DrawContext::DrawMesh(const Mesh& mesh, SDL_Texture* texture, const std::function<Vec2(Vec3)>& toScreen) {
  if (mesh.indices().empty()) return true;
  std::vector<SDL_Vertex> verts;
  verts.reserve(mesh.vertices().size());
  const float h = static_cast<float>(screen_.height());
  for (auto& v : mesh.vertices()) {
    Vec2 p = toScreen ? toScreen(v.position) : v.position.xy();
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
