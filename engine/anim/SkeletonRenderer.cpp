#include "engine/anim/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace hw {
namespace {
constexpr float kDegToRadians = 3.14159265358979f / 180.0f;

// Every skeleton renderer of one engine, and the two passes that draw them once a renderer exists.
class SkeletonDrawing {
 public:
  explicit SkeletonDrawing(Engine& engine) : engine_(engine) {
    connect_ = engine.AddSystem(Phase::Animate, [this] { Connect(); });
  }
  static SkeletonDrawing& For(Engine& engine) {
    if (auto* s = engine.GetService<SkeletonDrawing>()) return *s;
    engine.SetService(std::make_shared<SkeletonDrawing>(engine));
    return *engine.GetService<SkeletonDrawing>();
  }
  std::uint64_t Add(SkeletonRenderer& r) {
    items_.push_back(r.GetHandle<SkeletonRenderer>());
    Connect();
    return next_++;
  }

 private:
  void Connect() {
    Renderer* r = engine_.GetService<Renderer>();
    if (!r || r == connected_) return;
    connected_ = r;
    world_ = r->AddPass("Skeletons", Renderer::kWorldPass + 1, [this](DrawContext& ctx) { DrawAll(ctx, false); });
    ui_ = r->AddPass("UISkeletons", Renderer::kUiSpritePass + 1, [this](DrawContext& ctx) { DrawAll(ctx, true); });
  }
  void DrawAll(DrawContext& ctx, bool uiLayer) {
    std::erase_if(items_, [](const Handle<SkeletonRenderer>& h) { return !h; });
    std::vector<SkeletonRenderer*> list;
    for (auto& h : items_)
      if (SkeletonRenderer* s = h.Get();
          s && s->isActiveAndEnabled() && (s->sortingLayerName == Renderer::kUiSortingLayer) == uiLayer)
        list.push_back(s);
    std::stable_sort(list.begin(), list.end(), [](SkeletonRenderer* a, SkeletonRenderer* b) {
      if (a->sortingLayerOrder() != b->sortingLayerOrder()) return a->sortingLayerOrder() < b->sortingLayerOrder();
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return a->creationIndex() < b->creationIndex();
    });
    Renderer* r = engine_.GetService<Renderer>();
    if (!r) return;
    for (Camera* cam : r->Cameras())
      for (SkeletonRenderer* s : list)
        if (cam->Sees(s->gameObject().layer())) s->Draw(ctx, *cam);
  }

  Engine& engine_;
  std::vector<Handle<SkeletonRenderer>> items_;
  std::uint64_t next_ = 1;
  Renderer* connected_ = nullptr;
  ScopedConnection connect_;
  ScopedConnection world_;
  ScopedConnection ui_;
};

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void SkeletonRenderer::Awake() { creationIndex_ = SkeletonDrawing::For(engine()).Add(*this); }

SkeletonAnimation* SkeletonRenderer::skeletonAnimation() const {
  return gameObject().GetComponent<SkeletonAnimation>();
}

int SkeletonRenderer::sortingLayerOrder() const { return SortingLayers::OrderOf(sortingLayerName); }

std::vector<SkeletonDrawItem> SkeletonRenderer::BuildDrawList() const {
  std::vector<SkeletonDrawItem> out;
  SkeletonAnimation* sa = skeletonAnimation();
  if (!sa || !sa->valid()) return out;
  Skeleton& sk = sa->skeleton();
  const Color tint = Mul(color, sk.color);
  const float ppu = sk.data().pixelsPerUnit() > 0 ? sk.data().pixelsPerUnit() : 100;
  Renderer* renderer = engine().GetService<Renderer>();
  for (int index : sk.drawOrder()) {
    const Slot& slot = sk.slots()[index];
    const RegionAttachment* att = slot.attachment.get();
    if (!att) continue;
    const Bone& bone = sk.bones()[slot.data->bone];
    SkeletonDrawItem item;
    item.slot = index;
    item.slotName = slot.data->name;
    item.attachment = slot.attachmentName;
    item.sprite = att->sprite;
    item.color = Mul(tint, slot.color);
    const float r = att->rotation * kDegToRadians, cs = std::cos(r), sn = std::sin(r);
    const float hw = att->width / 2, hh = att->height / 2;
    const Vec2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    for (int i = 0; i < 4; ++i) {
      // Attachment space, onto its bone, into the skeleton, then through the object's transform.
      const float ax = att->x + local[i].x * cs - local[i].y * sn;
      const float ay = att->y + local[i].x * sn + local[i].y * cs;
      const float sx = bone.a * ax + bone.b * ay + bone.worldX;
      const float sy = bone.c * ax + bone.d * ay + bone.worldY;
      item.corners[i] = transform().TransformPoint({sx, sy, 0});
    }
    if (att->regionWidth > 0 && att->regionHeight > 0 && renderer) {
      const Vec2 size = renderer->art().SizeOf(att->sprite) * ppu;  // the source's pixels
      if (size.x > 0 && size.y > 0)
        item.uv = {att->regionX / size.x, 1 - (att->regionY + att->regionHeight) / size.y, att->regionWidth / size.x,
                   att->regionHeight / size.y};
    }
    out.push_back(std::move(item));
  }
  return out;
}

void SkeletonRenderer::BakeMesh(Mesh& out) const {
  out.Clear();
  for (auto& item : BuildDrawList()) {
    const Rect& uv = item.uv;
    int a = out.AddVertex(item.corners[0], item.color, {uv.x, uv.y});
    int b = out.AddVertex(item.corners[1], item.color, {uv.x, uv.yMax()});
    int c = out.AddVertex(item.corners[2], item.color, {uv.xMax(), uv.yMax()});
    int d = out.AddVertex(item.corners[3], item.color, {uv.xMax(), uv.y});
    out.AddTriangle(a, b, c);
    out.AddTriangle(a, c, d);
  }
}

void SkeletonRenderer::Draw(DrawContext& ctx, const Camera& camera) const {
  auto toScreen = [&camera](Vec3 p) {
    Vec3 s = camera.WorldToScreenPoint(p);
    return Vec2{s.x, s.y};
  };
  Mesh quad;
  for (auto& item : BuildDrawList()) {
    quad.Clear();
    const Rect& uv = item.uv;
    int a = quad.AddVertex(item.corners[0], item.color, {uv.x, uv.y});
    int b = quad.AddVertex(item.corners[1], item.color, {uv.x, uv.yMax()});
    int c = quad.AddVertex(item.corners[2], item.color, {uv.xMax(), uv.yMax()});
    int d = quad.AddVertex(item.corners[3], item.color, {uv.xMax(), uv.y});
    quad.AddTriangle(a, b, c);
    quad.AddTriangle(a, c, d);
    ctx.DrawMesh(quad, item.sprite.empty() ? nullptr : ctx.SpriteTexture(item.sprite), toScreen);
  }
}

}  // namespace hw
