/*
 * Draws posed skeletons and can repack their skins onto one atlas page. Each SkeletonRenderer
 * registers itself in Awake with the engine's SkeletonDrawing, which hands the enabled ones to the
 * Renderer as sorted draws. Draw and BakeMesh both start from BuildDrawList, which turns slots
 * into world-space quads or meshes, and AppendItem writes those into a Mesh. RepackSkin gives the
 * skeleton a new skin, and the following draw lists pick up its sprites through the slots.
 */
#include "engine/anim/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace hw {
namespace {
constexpr float kDegToRadians = 3.14159265358979f / 180.0f;

}  // namespace

// Every skeleton renderer of one engine, drawn among the sprites by sorting layer and order
// once a renderer exists.
class SkeletonDrawing {
 public:
  explicit SkeletonDrawing(Engine& engine) : engine_(engine) {
    // Skeletons may exist before there is a renderer, so the connection is retried in each Animate
    // phase.
    connect_ = engine.AddSystem(Phase::Animate, [this] { Connect(); });
  }
  static SkeletonDrawing& For(Engine& engine) {
    if (auto* s = engine.GetService<SkeletonDrawing>()) return *s;
    engine.SetService(std::make_shared<SkeletonDrawing>(engine));
    return *engine.GetService<SkeletonDrawing>();
  }
  void Add(SkeletonRenderer& r) {
    items_.push_back(r.GetHandle<SkeletonRenderer>());
    // Without a renderer yet, the creation index is handed out later, when Connect succeeds.
    Connect();
    if (connected_) r.creationIndex_ = connected_->NextCreationIndex();
  }

 private:
  void Connect() {
    Renderer* r = engine_.GetService<Renderer>();
    // Does nothing while the renderer is the same. A different one gets a new source, and the
    // skeletons are numbered again from its counter.
    if (!r || r == connected_) return;
    connected_ = r;
    // Skeletons made before the renderer take their places after the sprites it adopted.
    for (auto& h : items_)
      if (SkeletonRenderer* s = h.Get()) s->creationIndex_ = r->NextCreationIndex();
    source_ = r->AddSortedSource([this](const Camera& cam, bool uiLayer, std::vector<Renderer::SortedDraw>& out) {
      Collect(cam, uiLayer, out);
    });
  }
  void Collect(const Camera& cam, bool uiLayer, std::vector<Renderer::SortedDraw>& out) {
    // Handles of destroyed renderers are dropped here, so nothing has to unregister.
    std::erase_if(items_, [](const Handle<SkeletonRenderer>& h) { return !h; });
    for (auto& h : items_) {
      SkeletonRenderer* s = h.Get();
      // The UI pass takes just the skeletons on the UI sorting layer, and the other pass takes the
      // rest, so none is drawn in both.
      if (!s || !s->isActiveAndEnabled() || (s->sortingLayerName == Renderer::kUiSortingLayer) != uiLayer ||
          !cam.Sees(s->gameObject().layer()))
        continue;
      // The lambda holds a plain pointer, so these draws must run before the renderer component
      // can be destroyed.
      out.push_back({s->sortingLayerOrder(), s->sortingOrder, s->creationIndex(),
                     [s](DrawContext& ctx, const Camera& c) { s->Draw(ctx, c); }});
    }
  }

  Engine& engine_;
  std::vector<Handle<SkeletonRenderer>> items_;
  Renderer* connected_ = nullptr;
  ScopedConnection connect_;
  ScopedConnection source_;
};

namespace {
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void SkeletonRenderer::Awake() { SkeletonDrawing::For(engine()).Add(*this); }

void SkeletonRenderer::OnDestroy() {
  if (runtimeAtlas_.empty()) return;
  if (Renderer* r = engine().GetService<Renderer>()) r->art().RemoveAtlas(runtimeAtlas_);
}

// Merges the default skin and the skin in use, packs their sprites onto one page, registers the
// page as an atlas and switches the skeleton to the packed skin. Both failure returns come before
// any of these changes, so the old skin and atlas stay in use.
bool SkeletonRenderer::RepackSkin(std::string newName, int maxSize, int padding) {
  SkeletonAnimation* sa = skeletonAnimation();
  Renderer* renderer = engine().GetService<Renderer>();
  if (!sa || !sa->valid() || !renderer) {
    log::Warn("[SkeletonRenderer].[RepackSkin]: ", gameObject().name(),
              " has no skeleton or no renderer to repack for");
    return false;
  }
  Skeleton& sk = sa->skeleton();
  const float ppu = sk.data().pixelsPerUnit() > 0 ? sk.data().pixelsPerUnit() : 100;
  Skin collected("Collected skin");
  if (auto def = sk.data().defaultSkin()) collected.AddSkin(*def);
  // The default skin was already added, so it is not merged twice when it is also the one in use.
  if (sk.skin() && sk.skin() != sk.data().defaultSkin()) collected.AddSkin(*sk.skin());
  // One page per renderer, replaced by each repack.
  static std::uint64_t pages = 0;
  // A first repack takes a new number from the shared counter; later ones reuse the name, so
  // SetAtlas is called for the same page and OnDestroy has a single one to remove.
  const std::string pageName = runtimeAtlas_.empty() ? "skin-atlas#" + std::to_string(++pages) : runtimeAtlas_;
  auto packed = collected.GetRepackedSkin(std::move(newName), padding, maxSize, pageName);
  if (!packed || !packed->atlasPage()) {
    log::Warn("[SkeletonRenderer].[RepackSkin]: ", gameObject().name(), " keeps its skin and atlas");
    return false;
  }
  const AtlasPage& page = *packed->atlasPage();
  std::vector<SpriteArt::AtlasRegion> regions;
  for (auto& p : page.placements) {
    // Region pixels are the skeleton's pixels of the source sprite, from its top left.
    const Vec2 size = renderer->art().SizeOf(p.sourceSprite) * ppu;
    SpriteArt::AtlasRegion r;
    r.sprite = p.sourceSprite;
    // Pixels become fractions of the sprite. For a 256 x 128 source, a 128 x 64 piece at (64, 32)
    // gives 0.25, 0.25, 0.5, 0.5. An unknown size skips this, which also avoids dividing by zero.
    if (size.x > 0 && size.y > 0)
      r.source = {p.sourceX / size.x, p.sourceY / size.y, p.width / size.x, p.height / size.y};
    r.x = p.x;
    r.y = p.y;
    r.width = p.width;
    r.height = p.height;
    regions.push_back(std::move(r));
  }
  renderer->art().SetAtlas(page.name, page.width, page.height, ppu, std::move(regions));
  runtimeAtlas_ = page.name;
  // A copy, so setting the page texture leaves sourceMaterial unchanged.
  runtimeMaterial_ = sourceMaterial ? std::make_shared<Material>(*sourceMaterial) : std::make_shared<Material>();
  runtimeMaterial_->SetTexture("_MainTex", page.name);
  // Comes after the atlas is registered, since this makes the slots show attachments of the packed
  // skin.
  sk.SetSkin(std::move(packed));
  return true;
}

SkeletonAnimation* SkeletonRenderer::skeletonAnimation() const {
  return gameObject().GetComponent<SkeletonAnimation>();
}

int SkeletonRenderer::sortingLayerOrder() const { return SortingLayers::OrderOf(sortingLayerName); }

// Follows the draw order, so the first item is the one furthest back. Slots without an attachment
// give no item, and a missing or uninitialised skeleton gives an empty list.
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
    // The material's tint applies just to parts drawn from the repacked page.
    if (runtimeMaterial_ && att->sprite == runtimeAtlas_) item.color = Mul(item.color, runtimeMaterial_->Tint());
    const float r = att->rotation * kDegToRadians, cs = std::cos(r), sn = std::sin(r);
    const float hw = att->width / 2, hh = att->height / 2;
    // Bottom left, top left, top right, bottom right; AppendItem pairs its uvs with the corners in
    // this order.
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
      // Regions count down from the top while uvs count up from the bottom, hence the 1 - ...
      // below. Region [50, 10, 100, 40] of a 200 x 100 sprite gives x 0.25, y 0.5, width 0.5,
      // height 0.4, so its top edge is at 0.9.
      const Vec2 size = renderer->art().SizeOf(att->sprite) * ppu;  // the source's pixels
      if (size.x > 0 && size.y > 0)
        item.uv = {att->regionX / size.x, 1 - (att->regionY + att->regionHeight) / size.y, att->regionWidth / size.x,
                   att->regionHeight / size.y};
    }
    if (att->isMesh()) {
      const int n = att->meshVertexCount();
      const auto& bones = sk.bones();
      for (int v = 0; v < n; ++v) {
        float sx = 0, sy = 0;
        if (!att->weights.empty()) {
          // The vertex has a position in each bone's space, and the transformed points are summed
          // by weight: x of 2 and 4 with weights 0.25 and 0.75 give 3.5. Weights are used as
          // given, so they need to add up to 1.
          for (const MeshWeight& w : att->weights[v]) {
            const Bone& b = bones[w.bone];
            sx += (b.a * w.x + b.b * w.y + b.worldX) * w.weight;
            sy += (b.c * w.x + b.d * w.y + b.worldY) * w.weight;
          }
        } else {
          const float vx = att->vertices[2 * v], vy = att->vertices[2 * v + 1];
          sx = bone.a * vx + bone.b * vy + bone.worldX;
          sy = bone.c * vx + bone.d * vy + bone.worldY;
        }
        item.meshVertices.push_back(transform().TransformPoint({sx, sy, 0}));
        // Region fractions from its top left onto the sprite's, from its bottom left.
        item.meshUvs.push_back(
            {item.uv.x + att->uvs[2 * v] * item.uv.width, item.uv.y + (1 - att->uvs[2 * v + 1]) * item.uv.height});
      }
      item.triangles = att->triangles;
    }
    out.push_back(std::move(item));
  }
  return out;
}

void SkeletonRenderer::AppendItem(const SkeletonDrawItem& item, Mesh& out) {
  if (item.isMesh()) {
    // Triangle indices count from the item's own first vertex, so they are shifted past the
    // vertices already in the mesh: with 4 there, index 0 becomes 4.
    const int base = out.vertexCount();
    for (std::size_t i = 0; i < item.meshVertices.size(); ++i)
      out.AddVertex(item.meshVertices[i], item.color, item.meshUvs[i]);
    for (std::size_t i = 0; i + 2 < item.triangles.size(); i += 3)
      out.AddTriangle(base + item.triangles[i], base + item.triangles[i + 1], base + item.triangles[i + 2]);
    return;
  }
  const Rect& uv = item.uv;
  int a = out.AddVertex(item.corners[0], item.color, {uv.x, uv.y});
  int b = out.AddVertex(item.corners[1], item.color, {uv.x, uv.yMax()});
  int c = out.AddVertex(item.corners[2], item.color, {uv.xMax(), uv.yMax()});
  int d = out.AddVertex(item.corners[3], item.color, {uv.xMax(), uv.y});
  // Both triangles share the diagonal from bottom left to top right and run the same way round.
  out.AddTriangle(a, b, c);
  out.AddTriangle(a, c, d);
}

// Joins all items into one mesh in draw order. Positions, colours and uvs are carried over but
// sprite names are not, so the caller has to know which texture the uvs belong to.
void SkeletonRenderer::BakeMesh(Mesh& out) const {
  out.Clear();
  for (auto& item : BuildDrawList()) AppendItem(item, out);
}

void SkeletonRenderer::Draw(DrawContext& ctx, const Camera& camera) const {
  auto toScreen = [&camera](Vec3 p) {
    Vec3 s = camera.WorldToScreenPoint(p);
    return Vec2{s.x, s.y};
  };
  Mesh part;
  // One mesh per item, because neighbouring items may use different sprites and their order must
  // hold. An item without a sprite is drawn with a null texture.
  for (auto& item : BuildDrawList()) {
    part.Clear();
    AppendItem(item, part);
    ctx.DrawMesh(part, item.sprite.empty() ? nullptr : ctx.SpriteTexture(item.sprite), toScreen);
  }
}

}  // namespace hw
