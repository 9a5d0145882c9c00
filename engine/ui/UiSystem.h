#pragma once
// The engine's UI state: the enabled canvases, the pointer raycast over their graphics,
// the sprite metrics the UI reads, and the list of what to draw this frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/UiDrawItem.h"

namespace hw {

class Canvas;
class DrawContext;
class Engine;
class EventSystem;
class FontMetrics;
class GameObject;
class Graphic;
class Material;
class UiPainter;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  // The engine's UI, created with its EventSystem and frame hooks on first use.
  static UiSystem& Of(Engine& engine);

  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  // Enabled canvases, lowest sorting order first (ties in enabling order).
  std::vector<Canvas*> canvases() const;

  // Active, enabled graphics, drawn first to last (last is on top).
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // Objects whose raycast-target graphic contains the point, topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 screenPoint) const;
  GameObject* Raycast(Vec2 screenPoint) const;

  using SpriteInfoProvider = std::function<bool(std::string_view, SpriteInfo&)>;
  void SetSpriteInfoProvider(SpriteInfoProvider p) { spriteInfo_ = std::move(p); }
  bool GetSpriteInfo(std::string_view sprite, SpriteInfo& out) const;

  // Screen-space draw list of this frame, bottom first; world-space canvases are
  // converted through their cameras.
  std::vector<UiDrawItem> BuildDrawList() const;

  // A full-screen material effect (the darkening) drawn among the canvases: over every
  // canvas whose sorting order is at most canvasOrder, under the rest. Kept while connected.
  [[nodiscard]] Connection AddScreenEffect(int canvasOrder, std::shared_ptr<const Material> material);
  // The UI pass: each canvas in order with the screen effects between them.
  void Draw(DrawContext& ctx);

  EventSystem& eventSystem() { return *events_; }
  FontMetrics& fontMetrics();

  // Attaches to the input and render layers once they exist: pointers from the input
  // service, a draw pass after the world, sprite sizes from the sprite art. Runs each frame.
  void ConnectLayers();

 private:
  struct ScreenEffect {
    int order;
    std::shared_ptr<const Material> material;
    std::shared_ptr<bool> alive;
  };
  bool SpriteInfoFromArt(std::string_view sprite, SpriteInfo& out);

  Engine& engine_;
  std::vector<Handle<Canvas>> canvases_;
  std::vector<ScreenEffect> effects_;
  SpriteInfoProvider spriteInfo_;
  std::unique_ptr<EventSystem> events_;
  ScopedConnection inputHook_;
  ScopedConnection drawPass_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<FontMetrics> fonts_;
  std::map<std::string, Vec2, std::less<>> artSizes_;
  bool inputConnected_ = false;
};

}  // namespace hw
