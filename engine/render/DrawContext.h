#pragma once
// What a draw pass draws with: one SDL renderer, the screen it covers and the sprite
// textures made for that renderer. Rectangles and mesh positions are screen points
// (pixels from the bottom left), as everywhere in the engine.
#include <SDL.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace hw {

class Mesh;
class Screen;
class SpriteArt;

class DrawContext {
 public:
  DrawContext(SDL_Renderer* renderer, SpriteArt& art, const Screen& screen);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  const Screen& screen() const { return screen_; }
  SpriteArt& art() const { return art_; }

  // The sprite's texture for this renderer, made on first use; remade when the palette changes.
  // Flipped textures are mirrored art with an upright label, drawn without a flip.
  SDL_Texture* SpriteTexture(std::string_view name, bool flipX = false, bool flipY = false);

  // The sprite's shape in white with its own alpha (outlines tint it); same lifetime rules.
  SDL_Texture* SilhouetteTexture(std::string_view name);
  // A streaming RGBA32 texture kept by key for effects that write pixels each frame.
  SDL_Texture* ScratchTexture(std::string_view key, int w, int h);

  SDL_FRect ToSdl(const Rect& screenRect) const;
  void Clear(Color c);
  void FillRect(const Rect& screenRect, Color c);
  // angle in degrees, counter-clockwise as in the world, around pivot (fractions of the
  // rectangle from its bottom left).
  void DrawTexture(SDL_Texture* texture, const Rect& screenRect, Color tint, bool flipX = false, bool flipY = false,
                   float angle = 0, Vec2 pivot = {0.5f, 0.5f});
  // The part uv (fractions from the bottom left) of the texture into the rectangle.
  void DrawTexturePart(SDL_Texture* texture, const Rect& screenRect, const Rect& uv, Color tint);
  // toScreen maps a vertex position to a screen point; without it positions are screen points.
  // Texture coordinates outside [0, 1] repeat the texture.
  bool DrawMesh(const Mesh& mesh, SDL_Texture* texture, const std::function<Vec2(Vec3)>& toScreen = {});

  int drawCalls() const { return drawCalls_; }
  void ResetDrawCalls() { drawCalls_ = 0; }

 private:
  void ReleaseTextures();
  void ReleaseAtlasTextures();

  SDL_Renderer* renderer_;
  SpriteArt& art_;
  const Screen& screen_;
  int artVersion_ = -1;
  int atlasGeneration_ = 0;
  std::set<std::string, std::less<>> atlasNames_;  // textures made from atlas pages
  // By flip: none, x, y, both.
  std::array<std::map<std::string, SDL_Texture*, std::less<>>, 4> textures_;
  std::map<std::string, SDL_Texture*, std::less<>> silhouettes_;
  std::map<std::string, SDL_Texture*, std::less<>> scratch_;
  int drawCalls_ = 0;
};

}  // namespace hw
