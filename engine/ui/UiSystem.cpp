/*
 * Keeps the canvases and turns them into an ordered list of graphics, which raycasts read from the
 * top down and drawing reads from the bottom up. Of creates the system as an engine service and
 * hooks it into the input phase, where each frame it attaches to any layer that has appeared and
 * then polls the EventSystem. The renderer calls Draw through its own pass, which paints canvas by
 * canvas with screen effects in between. Canvases are held by handle, so one that has died is
 * skipped.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"

namespace hw {
namespace {

// False when an enabled group on the object or above it lets rays through.
bool BlocksRaycasts(const GameObject& g) {
  // The walk goes up to the root, and one group that lets rays through is enough; a blocking group
  // nearer to the object does not override it.
  for (const GameObject* o = &g; o; o = o->parent())
    for (auto* cg : o->GetComponents<CanvasGroup>())
      if (cg->enabled() && !cg->blocksRaycasts) return false;
  return true;
}

// Lists a parent before its children, so children draw on top of it and later siblings on top of
// earlier ones. An inactive object drops its whole subtree.
void Collect(GameObject& g, std::vector<Graphic*>& out) {
  if (!g.activeInHierarchy()) return;
  for (auto* gr : g.GetComponents<Graphic>())
    if (gr->enabled()) out.push_back(gr);
  for (auto& ch : g.children()) Collect(*ch, out);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine), events_(std::make_unique<EventSystem>(*this)) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(Engine& engine) {
  if (auto* ui = engine.GetService<UiSystem>()) return *ui;
  auto ui = std::make_shared<UiSystem>(engine);
  UiSystem* raw = ui.get();
  // After the input layer has read this frame's devices.
  raw->inputHook_ = engine.AddSystem(
      Phase::Input,
      [raw] {
        // Connecting first means a pointer source attached in this frame is already in place when
        // Poll runs.
        raw->ConnectLayers();
        raw->events_->Poll();
      },
      100);
  engine.SetService<UiSystem>(ui);
  raw->ConnectLayers();
  return *raw;
}

void UiSystem::ConnectLayers() {
  // The pointer source is set once, but it looks the Input service up again on each call, so it
  // does nothing if the service has gone.
  if (!inputConnected_ && engine_.GetService<Input>()) {
    inputConnected_ = true;
    Engine* e = &engine_;
    events_->SetPointerSource([e](EventSystem& es) {
      auto* input = e->GetService<Input>();
      if (!input) return;
      for (const PointerEvent& p : input->pointerEvents()) {
        bool touch = p.id != Input::kMouseId;
        switch (p.phase) {
          case PointerPhase::Down:
            es.PointerDown(p.id, p.position, touch);
            break;
          case PointerPhase::Move:
            es.PointerMove(p.id, p.position, touch);
            break;
          case PointerPhase::Up:
            es.PointerUp(p.id, p.position, touch);
            break;
        }
      }
    });
  }
  // Unlike the input side, this is checked by connection, so the pass is added again if it was
  // lost. A sprite info provider that was set earlier is kept.
  if (!drawPass_.Connected()) {
    if (auto* renderer = engine_.GetService<Renderer>()) {
      if (!painter_) painter_ = std::make_unique<UiPainter>();
      drawPass_ = renderer->AddPass("ui", Renderer::kUiPass, [this](DrawContext& ctx) { Draw(ctx); });
      if (!spriteInfo_)
        spriteInfo_ = [this](std::string_view sprite, SpriteInfo& out) { return SpriteInfoFromArt(sprite, out); };
    }
  }
}

bool UiSystem::SpriteInfoFromArt(std::string_view sprite, SpriteInfo& out) {
  auto* renderer = engine_.GetService<Renderer>();
  if (!renderer || !renderer->art().Has(sprite)) return false;
  auto it = artSizes_.find(sprite);
  // Building a surface just to read its size is costly, so the size is kept per sprite name. A
  // surface that could not be made is remembered as size zero.
  if (it == artSizes_.end()) {
    Vec2 size{};
    if (SDL_Surface* s = renderer->art().CreateSurface(sprite)) {
      size = {static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
    }
    it = artSizes_.emplace(std::string(sprite), size).first;
  }
  out = SpriteInfo{};
  out.pixelSize = it->second;
  Vec2 world = renderer->art().SizeOf(sprite);
  // A sprite 200 pixels wide that covers 2 world units has 100 pixels per unit; 100 is also used
  // when the world width is not positive.
  out.pixelsPerUnit = world.x > 0 ? it->second.x / world.x : 100;
  auto b = renderer->art().BorderOf(sprite);
  out.border = {b[0], b[1], b[2], b[3]};
  return true;
}

void UiSystem::AddCanvas(Canvas& c) {
  // Removing first prevents duplicates and moves a canvas added again to the end, which decides
  // its place among equal sorting orders.
  RemoveCanvas(c);
  canvases_.push_back(c.GetHandle<Canvas>());
}

void UiSystem::RemoveCanvas(Canvas& c) {
  // Clears out handles of destroyed canvases along the way.
  std::erase_if(canvases_, [&c](const Handle<Canvas>& h) { return !h.Get() || h.Get() == &c; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  // Nested canvases are left out because Collect already reaches their graphics through the
  // children of the root canvas.
  for (auto& h : canvases_)
    if (auto* c = h.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  // The sort must be stable to keep equal orders in the order they were added.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<Graphic*> UiSystem::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  for (Canvas* c : canvases()) Collect(c->gameObject(), out);
  return out;
}

std::vector<GameObject*> UiSystem::RaycastAll(Vec2 screenPoint) const {
  std::vector<GameObject*> hits;
  auto graphics = GraphicsInDrawOrder();
  // Walks backwards because the last graphic drawn is on top. An object with two matching graphics
  // is listed twice.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
    if ((*it)->raycastTarget && (*it)->RaycastHit(screenPoint) && BlocksRaycasts((*it)->gameObject()))
      hits.push_back(&(*it)->gameObject());
  return hits;
}

// Applies the same test as RaycastAll but stops at the first hit; a change to one condition
// belongs in both.
GameObject* UiSystem::Raycast(Vec2 screenPoint) const {
  auto graphics = GraphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
    if ((*it)->raycastTarget && (*it)->RaycastHit(screenPoint) && BlocksRaycasts((*it)->gameObject()))
      return &(*it)->gameObject();
  return nullptr;
}

bool UiSystem::GetSpriteInfo(std::string_view sprite, SpriteInfo& out) const {
  return spriteInfo_ && spriteInfo_(sprite, out);
}

std::vector<UiDrawItem> UiSystem::BuildDrawList() const {
  std::vector<UiDrawItem> items;
  for (Graphic* g : GraphicsInDrawOrder()) {
    // Marks where this graphic's items begin, since one graphic may add several and only those
    // take its group's alpha.
    const std::size_t first = items.size();
    g->AddDrawItems(items);
    const float groupAlpha = CanvasGroup::GroupAlpha(g->gameObject());
    if (groupAlpha == 1) continue;
    for (std::size_t i = first; i < items.size(); ++i) {
      items[i].color.a *= groupAlpha;
      // Text runs carry their own colours, so they are faded along with the item: a run alpha of
      // 0.8 in a group at 0.5 becomes 0.4.
      for (auto& run : items[i].runs) run.color.a *= groupAlpha;
    }
  }
  return items;
}

}  // namespace hw

namespace hw {

Connection UiSystem::AddScreenEffect(int canvasOrder, std::shared_ptr<const Material> material) {
  auto alive = std::make_shared<bool>(true);
  ScreenEffect e{canvasOrder, std::move(material), alive};
  // Keeps effects_ sorted, with a new effect after those of equal order. The alive flag is shared
  // with the returned Connection, and Draw removes the effect once it turns false.
  auto at = std::upper_bound(effects_.begin(), effects_.end(), e,
                             [](const ScreenEffect& a, const ScreenEffect& b) { return a.order < b.order; });
  effects_.insert(at, std::move(e));
  return Connection(alive);
}

FontMetrics& UiSystem::fontMetrics() {
  if (!fonts_) fonts_ = std::make_unique<FontMetrics>();
  return *fonts_;
}

void UiSystem::Draw(DrawContext& ctx) {
  if (!painter_) painter_ = std::make_unique<UiPainter>();
  std::erase_if(effects_, [](const ScreenEffect& e) { return !*e.alive; });
  // Works on a copy so that effects added or removed while drawing cannot disturb the loop; the
  // alive check below still skips one disconnected midway.
  auto effects = effects_;
  std::size_t next = 0;
  // Moves next forward only, so an effect is drawn at most once per pass. With an effect of order
  // 5 and canvases 5 and 6, 5 < 5 fails and canvas 5 is drawn first, then 5 < 6 holds and the
  // effect lands beneath canvas 6. A null canvas draws what remains.
  auto drawEffectsBelow = [&](const Canvas* c) {
    for (; next < effects.size() && (!c || effects[next].order < c->sortingOrder); ++next)
      if (*effects[next].alive && effects[next].material) MaterialEffects::DrawScreen(ctx, *effects[next].material);
  };
  for (Canvas* c : canvases()) {
    drawEffectsBelow(c);
    std::vector<Graphic*> graphics;
    Collect(c->gameObject(), graphics);
    std::vector<UiDrawItem> items;
    for (Graphic* g : graphics) g->AddDrawItems(items);
    painter_->Draw(ctx, items);
  }
  drawEffectsBelow(nullptr);
}

}  // namespace hw
