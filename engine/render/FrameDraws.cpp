/*
 * Queues meshes and sprite quads for one frame and draws them in two renderer passes, one for the
 * UI sorting layer and one for the rest. DrawMesh and DrawSprite store copies in draws_; the
 * passes call DrawAll, which filters, sorts, places and draws them for each camera without
 * emptying the queue. The Input phase of the next frame clears it, so draws must be queued again
 * each frame to stay visible.
 */
#include "engine/render/FrameDraws.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace hw {

// Scales first, then turns counter-clockwise, then moves. With 90 degrees and scale (2, 1), the
// point (1, 0) becomes (2, 0), then (0, 2), and then the position is added.
WorldMatrix WorldMatrix::TRS(Vec3 position, float rotationDegrees, Vec3 scale) {
  const float r = rotationDegrees * 3.14159265358979f / 180.0f, cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y};
}

FrameDraws::FrameDraws(Engine& engine) : engine_(engine) {
  // The first phase of a frame: what the last frame queued has been drawn by now.
  clear_ = engine.AddSystem(Phase::Input, [this] {
    draws_.clear();
    // Tried again each frame, since the renderer service may be set after this object was made.
    Connect();
  });
}

// Creates the service on first use, so callers need no set-up step.
FrameDraws& FrameDraws::Of(Engine& engine) {
  if (auto* s = engine.GetService<FrameDraws>()) return *s;
  engine.SetService(std::make_shared<FrameDraws>(engine));
  return *engine.GetService<FrameDraws>();
}

// Adds the two passes once per renderer. connected_ serves just for comparison; a different
// renderer service gets its own passes, whose connections replace the old ones.
void FrameDraws::Connect() {
  Renderer* r = engine_.GetService<Renderer>();
  if (!r || r == connected_) return;
  connected_ = r;
  world_ = r->AddPass("FrameDraws", Renderer::kWorldPass + 2, [this](DrawContext& ctx) { DrawAll(ctx, false); });
  ui_ = r->AddPass("UIFrameDraws", Renderer::kUiSpritePass + 2, [this](DrawContext& ctx) { DrawAll(ctx, true); });
}

void FrameDraws::DrawMesh(const Mesh& mesh, const WorldMatrix& world, const Material& material,
                          std::string sortingLayerName, int sortingOrder, std::string texture) {
  // Connects here too, so something queued before the next Input phase can already be drawn in
  // this frame.
  Connect();
  draws_.push_back({mesh, std::move(texture), world, material, std::move(sortingLayerName), sortingOrder});
}

void FrameDraws::DrawSprite(std::string sprite, const WorldMatrix& world, const Material& material,
                            std::string sortingLayerName, int sortingOrder) {
  Connect();
  // The empty mesh is what tells DrawAll to build a quad from the sprite.
  draws_.push_back({Mesh{}, std::move(sprite), world, material, std::move(sortingLayerName), sortingOrder});
}

void FrameDraws::DrawAll(DrawContext& ctx, bool uiLayer) {
  Renderer* r = engine_.GetService<Renderer>();
  if (!r || draws_.empty()) return;
  std::vector<const FrameDraw*> list;
  for (auto& d : draws_)
    if ((d.sortingLayerName == Renderer::kUiSortingLayer) == uiLayer) list.push_back(&d);
  // The layer decides first, then the order within it. The stable sort keeps equal entries in the
  // order they were queued, so later ones draw on top.
  std::stable_sort(list.begin(), list.end(), [](const FrameDraw* a, const FrameDraw* b) {
    const int la = SortingLayers::OrderOf(a->sortingLayerName), lb = SortingLayers::OrderOf(b->sortingLayerName);
    return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
  });
  Mesh placed;
  for (Camera* cam : r->Cameras()) {
    auto toScreen = [cam](Vec3 p) {
      Vec3 s = cam->WorldToScreenPoint(p);
      return Vec2{s.x, s.y};
    };
    for (const FrameDraw* d : list) {
      Color tint = d->material.Tint();
      tint.a *= d->material.GetFloat(Material::kAlpha, 1);
      placed.Clear();
      std::string texture = d->sprite.empty() ? d->material.GetTexture("_MainTex") : d->sprite;
      // Without vertices the sprite gives the shape; with neither there is nothing to draw.
      if (d->mesh.vertexCount() == 0) {
        if (d->sprite.empty()) continue;
        const Vec2 size = r->art().SizeOf(d->sprite), pivot = r->art().PivotOf(d->sprite);
        // Puts the sprite's pivot at the local origin, so the matrix turns and scales around it.
        // Size (2, 1) with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
        const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
        int a = placed.AddVertex(d->world.Apply({x0, y0, 0}), tint, {0, 0});
        int b = placed.AddVertex(d->world.Apply({x0, y0 + size.y, 0}), tint, {0, 1});
        int c = placed.AddVertex(d->world.Apply({x0 + size.x, y0 + size.y, 0}), tint, {1, 1});
        int e = placed.AddVertex(d->world.Apply({x0 + size.x, y0, 0}), tint, {1, 0});
        placed.AddTriangle(a, b, c);
        placed.AddTriangle(a, c, e);
      } else {
        for (auto& v : d->mesh.vertices())
          placed.AddVertex(d->world.Apply(v.position),
                           {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a}, v.uv);
        const auto& ix = d->mesh.indices();
        // The vertices were copied in order into a cleared mesh, so the indices still fit. One or
        // two leftover indices at the end are ignored.
        for (std::size_t i = 0; i + 2 < ix.size(); i += 3) placed.AddTriangle(ix[i], ix[i + 1], ix[i + 2]);
      }
      ctx.DrawMesh(placed, texture.empty() ? nullptr : ctx.SpriteTexture(texture), toScreen);
    }
  }
}

}  // namespace hw
