/*
 * Draws frames by running an ordered list of passes into a DrawContext. RenderFrame and
 * RenderToSurface differ in their target, but both sync the palette, reset the draw count and call
 * DrawAll, which drops dead registrations and then runs the passes. The world pass clears the
 * target and merges each camera's sprites with items from the sorted sources; the UI sprite pass
 * does the same merge for its own layer without clearing. Sprites and cameras are held through
 * handles, passes and sources through a shared alive flag, so expired entries can be skipped until
 * they are removed.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {
namespace {
// Rectangles that merely touch count as overlapping, so a sprite on the edge of the view is kept.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}
}  // namespace

Renderer& Renderer::Install(Engine& engine, std::unique_ptr<RenderBackend> backend) {
  auto r = std::make_shared<Renderer>(engine, std::move(backend));
  engine.SetService<Renderer>(r);
  // This pointer shares ownership with the renderer, so whoever holds the screen service keeps the
  // whole renderer alive.
  engine.SetService<Screen>(std::shared_ptr<Screen>(r, &r->screen_));
  for (auto* s : engine.FindObjectsOfType<SpriteRenderer>(true)) r->Register(*s);
  for (auto* c : engine.FindObjectsOfType<Camera>(true)) r->Register(*c);
  return *r;
}

Renderer::Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine),
      backend_(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      art_(engine.assetsDir()) {
  art_.Load();
  worldPass_ = AddPass("World", kWorldPass, [this](DrawContext& ctx) { DrawWorld(ctx); });
  // Sprites on the "UI" sorting layer draw over the screen-space UI, as a splash's mascot does.
  uiSpritePass_ = AddPass("UISprites", kUiSpritePass, [this](DrawContext& ctx) { DrawSprites(ctx, true); });
  system_ = engine.AddSystem(Phase::Render, [this] { RenderFrame(); });
}

Renderer::~Renderer() {
  // The render system is disconnected first so that no frame can start during teardown. The
  // contexts go next, while the backend, art and screen they were built with still exist.
  system_.Disconnect();
  frameContext_.reset();
  ReleaseSoftware();
}

void Renderer::Register(SpriteRenderer& sprite) {
  // Zero marks a sprite that has no index yet, which is why counting starts at 1. A repeated call
  // adds no second entry.
  if (sprite.creationIndex_ != 0) return;
  sprite.creationIndex_ = nextCreation_++;
  sprites_.push_back(sprite.GetHandle<SpriteRenderer>());
}

void Renderer::Unregister(SpriteRenderer& sprite) {
  // Handles whose object is gone are dropped in the same sweep.
  std::erase_if(sprites_, [&](const Handle<SpriteRenderer>& h) { return !h || h.Get() == &sprite; });
}

void Renderer::Register(Camera& camera) {
  for (auto& h : cameras_)
    if (h.Get() == &camera) return;
  cameras_.push_back(camera.GetHandle<Camera>());
}

void Renderer::Unregister(Camera& camera) {
  std::erase_if(cameras_, [&](const Handle<Camera>& h) { return !h || h.Get() == &camera; });
}

Connection Renderer::AddPass(std::string name, int order, std::function<void(DrawContext&)> draw) {
  auto alive = std::make_shared<bool>(true);
  Pass p{std::move(name), order, std::move(draw), alive};
  // upper_bound places a new pass behind those of equal order. With passes at 0 and 250, one at
  // 200 lands between them, and a second 200 follows the first.
  auto it = std::upper_bound(passes_.begin(), passes_.end(), p,
                             [](const Pass& a, const Pass& b) { return a.order < b.order; });
  passes_.insert(it, std::move(p));
  return Connection(alive);
}

Connection Renderer::AddSortedSource(SortedSource source) {
  auto alive = std::make_shared<bool>(true);
  sortedSources_.emplace_back(std::move(source), alive);
  return Connection(alive);
}

std::vector<std::string> Renderer::PassNames() const {
  std::vector<std::string> out;
  for (auto& p : passes_)
    if (*p.alive) out.push_back(p.name);
  return out;
}

void Renderer::Compact() {
  std::erase_if(sprites_, [](const Handle<SpriteRenderer>& h) { return !h; });
  std::erase_if(cameras_, [](const Handle<Camera>& h) { return !h; });
  std::erase_if(passes_, [](const Pass& p) { return !*p.alive; });
  std::erase_if(sortedSources_, [](const auto& s) { return !*s.second; });
}

std::vector<Camera*> Renderer::Cameras() const {
  std::vector<Camera*> out;
  for (auto& h : cameras_)
    if (Camera* c = h.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // Cameras of equal depth stay in the order they were registered.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

std::vector<SpriteRenderer*> Renderer::VisibleSprites(const Camera& camera) const {
  struct Item {
    SpriteRenderer* s;
    int layer;
  };
  std::vector<Item> items;
  Rect view = camera.ViewRect();
  for (auto& h : sprites_) {
    SpriteRenderer* s = h.Get();
    if (!s || !s->isActiveAndEnabled() || s->sprite.empty() || !camera.Sees(s->gameObject().layer())) continue;
    if (!Overlaps(view, s->WorldBounds())) continue;
    items.push_back({s, s->sortingLayerOrder()});
  }
  // The creation index settles ties between sprites of equal layer and order, so their drawing
  // order does not change from frame to frame.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.s->sortingOrder != b.s->sortingOrder) return a.s->sortingOrder < b.s->sortingOrder;
    return a.s->creationIndex() < b.s->creationIndex();
  });
  std::vector<SpriteRenderer*> out;
  out.reserve(items.size());
  for (auto& i : items) out.push_back(i.s);
  return out;
}

void Renderer::DrawSprite(DrawContext& ctx, const Camera& camera, SpriteRenderer& sprite) {
  Rect world = sprite.WorldBounds();
  Vec3 lo = camera.WorldToScreenPoint({world.x, world.y, 0});
  Vec3 hi = camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
  Vec3 scale = sprite.transform().lossyScale();
  // A negative scale and flipX cancel each other out. The pivot is mirrored along with the image,
  // so 0.2 becomes 0.8.
  bool flipX = (scale.x < 0) != sprite.flipX;
  Vec2 pivot = art_.PivotOf(sprite.sprite);
  if (flipX) pivot.x = 1 - pivot.x;
  if (scale.y < 0) pivot.y = 1 - pivot.y;
  // The flip is in the texture, so a placeholder's label is not drawn mirrored.
  Rect rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  const Material& m = sprite.material();
  // These shaders are drawn by MaterialEffects, which gets the plain colour and the material; the
  // path below passes FinalColor instead.
  if (m.shader() == MaterialEffects::kOutline || m.shader() == MaterialEffects::kGrabGlass ||
      m.shader() == MaterialEffects::kGrabGlassAlt) {
    MaterialEffects::DrawSprite(ctx, sprite.sprite, rect, {0, 0, 1, 1}, sprite.color, &m, flipX, scale.y < 0,
                                sprite.transform().rotation(), pivot);
    return;
  }
  ctx.DrawTexture(ctx.SpriteTexture(sprite.sprite, flipX, scale.y < 0), rect, sprite.FinalColor(), false, false,
                  sprite.transform().rotation(), pivot);
}

void Renderer::DrawWorld(DrawContext& ctx) {
  auto cams = Cameras();
  // Without a camera the target is still cleared, so the previous picture does not remain.
  if (cams.empty()) {
    ctx.Clear({0, 0, 0, 1});
    return;
  }
  // Only the camera with the lowest depth sets the background; the others draw over its picture.
  ctx.Clear(cams.front()->backgroundColor);
  DrawSprites(ctx, false);
}

void Renderer::DrawSprites(DrawContext& ctx, bool uiLayer) {
  std::vector<SortedDraw> others;
  for (Camera* cam : Cameras()) {
    others.clear();
    for (auto& [source, alive] : sortedSources_)
      if (*alive) source(*cam, uiLayer, others);
    auto before = [](int layerA, int orderA, std::uint64_t creationA, const SortedDraw& b) {
      if (layerA != b.layerOrder) return layerA < b.layerOrder;
      if (orderA != b.order) return orderA < b.order;
      return creationA < b.creation;
    };
    std::stable_sort(others.begin(), others.end(), [&](const SortedDraw& a, const SortedDraw& b) {
      return before(a.layerOrder, a.order, a.creation, b);
    });
    // Both lists are sorted by the same key: merge them into one drawing order.
    std::size_t next = 0;
    for (SpriteRenderer* s : VisibleSprites(*cam)) {
      // VisibleSprites returns sprites of both kinds, and each pass takes its own share.
      if ((s->sortingLayerName == kUiSortingLayer) != uiLayer) continue;
      // Draws the items that do not sort after this sprite; on a full tie the item goes first.
      // With the sprite at order 5 and items at 3 and 7 in the same layer, 3 is drawn, then the
      // sprite, and 7 waits.
      while (next < others.size() && !before(s->sortingLayerOrder(), s->sortingOrder, s->creationIndex(), others[next]))
        others[next++].draw(ctx, *cam);
      DrawSprite(ctx, *cam, *s);
    }
    // The items left sort behind the last sprite, or are the entire list when no sprite was drawn.
    for (; next < others.size(); ++next) others[next].draw(ctx, *cam);
  }
}

void Renderer::DrawAll(DrawContext& ctx) {
  Compact();
  // Passes run from a copy, so a callback may add one without disturbing the loop; it first draws
  // in the next DrawAll. The alive flag is shared with the copy, so a pass disconnected by an
  // earlier one is still skipped.
  auto snapshot = passes_;
  for (auto& p : snapshot)
    if (*p.alive) p.draw(ctx);
  lastDrawCalls_ = ctx.drawCalls();
}

void Renderer::SyncPalette() {
  Scene* scene = engine_.scenes().GetActiveScene();
  art_.SetPalette(scene ? scene->name() : SpriteArt::kDefaultPalette);
}

void Renderer::RenderFrame() {
  SDL_Renderer* sdl = backend_->BeginFrame(screen_);
  // A skipped frame also skips EndFrame, and the last draw count stays as it was.
  if (!sdl) return;
  SyncPalette();
  // A context belongs to one SDL renderer, so it is rebuilt when the backend hands out another.
  if (!frameContext_ || frameRenderer_ != sdl) {
    frameContext_ = std::make_unique<DrawContext>(sdl, art_, screen_);
    frameRenderer_ = sdl;
  }
  frameContext_->ResetDrawCalls();
  DrawAll(*frameContext_);
  backend_->EndFrame();
}

SDL_Surface* Renderer::RenderToSurface() {
  // The software target is kept while the screen size holds, so its textures are made once.
  if (softSurface_ && (softSurface_->w != screen_.width() || softSurface_->h != screen_.height())) ReleaseSoftware();
  if (!softSurface_) {
    softSurface_ = SDL_CreateRGBSurfaceWithFormat(0, screen_.width(), screen_.height(), 32, SDL_PIXELFORMAT_RGBA32);
    // A failed surface leaves the renderer null too, so one branch handles both failures, and
    // ReleaseSoftware copes with the half-built state.
    softRenderer_ = softSurface_ ? SDL_CreateSoftwareRenderer(softSurface_) : nullptr;
    if (!softRenderer_) {
      log::Warn("[Renderer].[RenderToSurface]: no software renderer: ", SDL_GetError());
      ReleaseSoftware();
      return nullptr;
    }
    softContext_ = std::make_unique<DrawContext>(softRenderer_, art_, screen_);
  }
  SyncPalette();
  softContext_->ResetDrawCalls();
  DrawAll(*softContext_);
  SDL_RenderPresent(softRenderer_);
  // The caller gets a copy to free, while the kept surface serves the next call.
  return SDL_DuplicateSurface(softSurface_);
}

void Renderer::ReleaseSoftware() {
  // The context goes before its renderer, and the renderer before the surface it draws into.
  // Nulling the pointers makes a repeated call harmless.
  softContext_.reset();
  if (softRenderer_) SDL_DestroyRenderer(softRenderer_);
  if (softSurface_) SDL_FreeSurface(softSurface_);
  softRenderer_ = nullptr;
  softSurface_ = nullptr;
}

bool Renderer::SaveScreenshot(const std::string& path) {
  SDL_Surface* s = RenderToSurface();
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log::Warn("[Renderer].[SaveScreenshot]: could not write ", path, ": ", IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace hw
