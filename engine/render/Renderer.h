#pragma once
// The drawing service of one engine: the screen, the sprite art, every sprite renderer and
// camera, and the ordered draw passes (the world, then overlays, then screen-space UI).
// It draws in Phase::Render through its backend; screenshots draw the same passes through
// SDL's software renderer into a surface, so they need no display.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"

namespace hw {

class Camera;
class DrawContext;
class Engine;
class SpriteRenderer;

class Renderer {
 public:
  static constexpr int kWorldPass = 0;
  static constexpr int kOverlayPass = 100;
  static constexpr int kUiPass = 200;
  static constexpr int kUiSpritePass = 250;
  static constexpr const char* kUiSortingLayer = "UI";

  // Makes the renderer (and its screen) this engine's service and hooks it into Phase::Render.
  // Without a backend it is headless. Sprites and cameras that already exist are adopted.
  static Renderer& Install(Engine& engine, std::unique_ptr<RenderBackend> backend = nullptr);

  Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  SpriteArt& art() { return art_; }
  const SpriteArt& art() const { return art_; }
  RenderBackend& backend() { return *backend_; }

  void Register(SpriteRenderer& sprite);
  void Unregister(SpriteRenderer& sprite);
  void Register(Camera& camera);
  void Unregister(Camera& camera);

  // Something drawn among a camera's sprites by sorting layer, order and creation (skeletons).
  struct SortedDraw {
    int layerOrder = 0;
    int order = 0;
    std::uint64_t creation = 0;
    std::function<void(DrawContext&, const Camera&)> draw;
  };
  // A source adds the items a camera sees, for the world pass or (uiLayer) the "UI" layer's.
  using SortedSource = std::function<void(const Camera&, bool uiLayer, std::vector<SortedDraw>&)>;
  [[nodiscard]] Connection AddSortedSource(SortedSource source);
  // Creation indices shared by sprites and sorted sources, so equal orders keep creation order.
  std::uint64_t NextCreationIndex() { return nextCreation_++; }

  // Passes draw in rising order; equal orders in the order they were added.
  [[nodiscard]] Connection AddPass(std::string name, int order, std::function<void(DrawContext&)> draw);
  std::vector<std::string> PassNames() const;

  // Active and enabled cameras by rising depth.
  std::vector<Camera*> Cameras() const;
  // The sprites a camera draws, in drawing order: sorting layer, then order, then creation.
  std::vector<SpriteRenderer*> VisibleSprites(const Camera& camera) const;

  // Every pass into ctx.
  void DrawAll(DrawContext& ctx);
  // One frame through the backend (the Phase::Render system).
  void RenderFrame();
  // The current frame drawn by the software renderer; the caller frees it. nullptr on failure.
  SDL_Surface* RenderToSurface();
  bool SaveScreenshot(const std::string& path);

  // The art palette follows the active scene's name when the art has one by that name.
  void SyncPalette();
  int lastDrawCalls() const { return lastDrawCalls_; }

 private:
  struct Pass {
    std::string name;
    int order;
    std::function<void(DrawContext&)> draw;
    std::shared_ptr<bool> alive;
  };
  void DrawWorld(DrawContext& ctx);
  void DrawSprites(DrawContext& ctx, bool uiLayer);
  void DrawSprite(DrawContext& ctx, const Camera& camera, SpriteRenderer& sprite);
  void Compact();
  void ReleaseSoftware();

  Engine& engine_;
  std::unique_ptr<RenderBackend> backend_;
  Screen screen_;
  SpriteArt art_;
  std::vector<Handle<SpriteRenderer>> sprites_;
  std::vector<Handle<Camera>> cameras_;
  std::uint64_t nextCreation_ = 1;
  std::vector<Pass> passes_;
  std::vector<std::pair<SortedSource, std::shared_ptr<bool>>> sortedSources_;
  ScopedConnection worldPass_;
  ScopedConnection uiSpritePass_;
  ScopedConnection system_;
  std::unique_ptr<DrawContext> frameContext_;
  SDL_Renderer* frameRenderer_ = nullptr;
  SDL_Surface* softSurface_ = nullptr;
  SDL_Renderer* softRenderer_ = nullptr;
  std::unique_ptr<DrawContext> softContext_;
  int lastDrawCalls_ = 0;
};

}  // namespace hw
