/*
 * Keeps a list of fading copies of an object's skeletons and sprites and redraws them through
 * FrameDraws. Awake gathers the sources once; after that Update drops finished copies, draws and
 * fades the rest, then calls TakeCopies when enough time has passed. Because the copying comes
 * last, a new copy is first drawn in a later frame. The steps share meshInfoList, which OnDisable
 * empties.
 */
#include "actors/entity/ShowShadowTail.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

void ShowShadowTail::Register() {
  ComponentRegistry::Instance()
      .Register<ShowShadowTail>("ShowShadowTail")
      .Field("fadeSpeed", &ShowShadowTail::fadeSpeed)
      .Field("createSpeed", &ShowShadowTail::createSpeed)
      .Field("texture", &ShowShadowTail::texture)
      .Field("color", &ShowShadowTail::color);
}

void ShowShadowTail::Awake() {
  // Sources are gathered once, so renderers added to the object later leave no trail; whether one
  // is active is checked at each copy instead.
  for (SkeletonRenderer* r : gameObject().GetComponentsInChildren<SkeletonRenderer>(true))
    skinnedMeshRender.push_back(r->GetHandle<SkeletonRenderer>());
  for (SpriteRenderer* r : gameObject().GetComponentsInChildren<SpriteRenderer>(true))
    meshFilter.push_back(r->GetHandle<SpriteRenderer>());
  if (auto* own = GetComponent<SpriteRenderer>()) meshRenderer = own->GetHandle<SpriteRenderer>();
}

void ShowShadowTail::Update() {
  std::erase_if(meshInfoList, [](const MeshInfo& m) { return m.hasDestory; });
  FrameDraws& draws = FrameDraws::Of(engine());
  const float dt = engine().time().deltaTime();
  for (auto it = meshInfoList.rbegin(); it != meshInfoList.rend(); ++it) {
    MeshInfo& m = *it;
    // TakeCopies skips renderers with an empty sprite name, so an empty name here means a baked
    // skeleton mesh.
    if (m.sprite.empty())
      draws.DrawMesh(m.mesh, m._matrix_PR, m.material, m.sortingLayer, m.sortingOrder);
    else
      draws.DrawSprite(m.sprite, m._matrix_PR, m.material, m.sortingLayer, m.sortingOrder);
    // time runs from 1 down to 0 and doubles as the alpha: at a fadeSpeed of 3 a copy lasts about
    // a third of a second.
    m.time -= fadeSpeed * dt;
    m.material.SetFloat(Material::kAlpha, std::max(m.time, 0.0f));
    // Drawn this frame, removed in the next.
    if (m.time <= 0) m.hasDestory = true;
  }
  const double now = engine().time().time();
  // createSpeed counts frames, not seconds, since it is scaled by this frame's step: 5 at a step
  // of 0.02 s asks for more than 0.1 s between copies.
  if (now - previousTime > createSpeed * dt) {
    previousTime = now;
    TakeCopies();
  }
}

void ShowShadowTail::TakeCopies() {
  for (const auto& handle : skinnedMeshRender) {
    const SkeletonRenderer* r = handle.Get();
    if (!r || !r->isActiveAndEnabled()) continue;
    MeshInfo m;
    r->BakeMesh(m.mesh);  // already in world coordinates
    m.material = Material(kSkinnedShader);
    m.material.SetColor(Material::kColor, color);
    // A repacked skeleton draws from one page, its material's texture; an unpacked one has no
    // single texture, so its copy is a tinted silhouette.
    m.material.SetTexture("_MainTex", texture.empty() ? r->runtimeAtlas() : texture);
    m.material.SetFloat(Material::kAlpha, 1);
    m.sortingLayer = r->sortingLayerName;
    m.sortingOrder = r->sortingOrder - 1;
    meshInfoList.push_back(std::move(m));
  }
  const Renderer* renderer = engine().GetService<Renderer>();
  for (const auto& handle : meshFilter) {
    const SpriteRenderer* r = handle.Get();
    if (!r || !r->isActiveAndEnabled() || r->sprite.empty()) continue;
    MeshInfo m;
    m.sprite = texture.empty() ? r->sprite : texture;
    const Transform& t = r->transform();
    // Behind its source: the world matrix is flat, so "behind" is one sorting order lower.
    const Vec3 p = t.position();
    Vec3 s = t.lossyScale();
    // The matrix scales the sprite's native size, so a renderer drawing at another size needs the
    // ratio: 3 units drawn from 2 native gives 1.5. A native size of 0 leaves the scale alone
    // rather than dividing by it.
    const Vec2 native = renderer ? renderer->art().SizeOf(r->sprite) : Vec2{1, 1};
    const Vec2 drawn = r->LocalSize();
    if (native.x > 0) s.x *= drawn.x / native.x;
    if (native.y > 0) s.y *= drawn.y / native.y;
    if (r->flipX) s.x = -s.x;
    m._matrix_PR = WorldMatrix::TRS(p, t.rotation(), s);
    m.material = Material(kMeshShader);
    m.material.SetColor(Material::kColor, color);
    const SpriteRenderer* source = meshRenderer.Get() ? meshRenderer.Get() : r;
    m.material.SetTexture("_MainTex", texture.empty() ? source->sprite : texture);
    m.material.SetFloat(Material::kAlpha, 1);
    m.sortingLayer = r->sortingLayerName;
    m.sortingOrder = r->sortingOrder - 1;
    meshInfoList.push_back(std::move(m));
  }
}

void ShowShadowTail::OnDisable() { meshInfoList.clear(); }

}  // namespace hw
