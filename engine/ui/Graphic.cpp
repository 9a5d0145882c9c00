/*
 * Gives UI widgets their rectangle, mask clipping, hit test and an optional custom mesh as a draw
 * item. The mesh item and the hit test use the same ScreenRect and ClipRect, so a part cut away by
 * a mask cannot be hit either.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"

namespace hw {

void Graphic::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  return *rt;
}

// Starts at the parent, so a mask does not clip its own object. Leaves out untouched when it
// returns false.
bool Graphic::ClipRect(Rect& out) const {
  bool clipped = false;
  for (const GameObject* g = gameObject().parent(); g; g = g->parent()) {
    auto* mask = g->GetComponent<RectMask2D>();
    if (!mask || !mask->isActiveAndEnabled()) continue;
    Rect m = mask->rectTransform().ScreenRect();
    if (!clipped) {
      out = m;
      clipped = true;
      continue;
    }
    float x0 = std::max(out.x, m.x), y0 = std::max(out.y, m.y);
    float x1 = std::min(out.xMax(), m.xMax()), y1 = std::min(out.yMax(), m.yMax());
    // Masks spanning 0..100 and 60..200 leave 60..100; disjoint ones give a zero size, not a
    // negative one.
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return clipped;
}

void Graphic::AddDrawItems(std::vector<UiDrawItem>& out) const { AddMeshItem(out); }

bool Graphic::AddMeshItem(std::vector<UiDrawItem>& out) const {
  mesh_.Clear();
  if (!PopulateMesh(mesh_) || mesh_.indices().empty()) return false;
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Mesh;
  // The item only points at mesh_, so it holds until the next call refills the mesh or the graphic
  // is destroyed.
  item.mesh = &mesh_;
  item.sprite = meshTexture();
  item.color = color;
  item.material = material;
  item.rect = rectTransform().ScreenRect();
  item.clipped = ClipRect(item.clip);
  out.push_back(std::move(item));
  return true;
}

bool Graphic::RaycastHit(Vec2 screenPoint) const {
  if (!rectTransform().ScreenRect().Contains(screenPoint)) return false;
  Rect clip;
  if (ClipRect(clip) && !clip.Contains(screenPoint)) return false;
  return true;
}

}  // namespace hw
