#pragma once
// Draws the UI's draw list into a render pass: sprites and quads, texts through SDL_ttf with
// the CJK font, custom meshes; each clipped to its mask rectangle.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/UiDrawItem.h"

namespace hw {

class DrawContext;

class UiPainter {
 public:
  UiPainter() = default;
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  void Draw(DrawContext& ctx, const std::vector<UiDrawItem>& items);

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  void DrawQuad(DrawContext& ctx, const UiDrawItem& item);
  void DrawText(DrawContext& ctx, const UiDrawItem& item);
  TTF_Font* Font(int size);
  TextTexture TextureFor(DrawContext& ctx, const std::string& text, int size);
  void DropTextures();

  std::map<int, TTF_Font*> fonts_;
  std::map<std::string, TextTexture> texts_;
  bool ttfStarted_ = false;
  bool fontMissing_ = false;
};

}  // namespace hw
