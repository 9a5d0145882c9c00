/*
 * Converts between local and world values by walking the parent chain on each call; no world value
 * is cached, so setters have nothing to invalidate. The links themselves live elsewhere: parents
 * and child lists in GameObject, root lists in Scene, and the methods here read and edit them.
 * Local to world applies scale, rotation, then translation, and the inverse undoes them in
 * reverse. SetParent reads the world values, relinks the object and writes them back through the
 * same conversions.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hw {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;

// Positive degrees turn counter-clockwise with x right and y up: (1, 0) by 90 gives (0, 1). z is
// untouched.
Vec3 Rotate(Vec3 v, float deg) {
  if (deg == 0) return v;
  float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent_;
  return p ? &p->transform_ : nullptr;
}

// With scale 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2),
// then (5, 2), which is in the parent's space and goes on up the chain.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vec3 p = Rotate(scaled, localRotation_) + localPosition_;
  if (auto* par = parent()) return par->TransformPoint(p);
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent() ? parent()->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition_, -localRotation_);
  // A zero scale cannot be undone, so that axis gives 0 instead of infinity or NaN.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

// The local position is already in the parent's space, so this object's own scale and rotation
// play no part.
Vec3 Transform::position() const {
  if (auto* par = parent()) return par->TransformPoint(localPosition_);
  return localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  if (auto* par = parent()) {
    localPosition_ = par->InverseTransformPoint(world);
  } else {
    localPosition_ = world;
  }
}

// Angles simply add up and are not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
  float r = localRotation_;
  for (auto* p = parent(); p; p = p->parent()) r += p->localRotation_;
  return r;
}

void Transform::SetRotation(float worldDeg) { localRotation_ = worldDeg - (parent() ? parent()->rotation() : 0.0f); }

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (auto* p = parent(); p; p = p->parent()) {
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
    s.z *= p->localScale_.z;
  }
  return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& me = *owner_;
  if (newParent == parent()) return;
  for (auto* p = newParent; p; p = p->parent())
    if (p == this) return;  // would make a cycle

  // Read before relinking, because these values all depend on the old parent chain.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = me.activeInHierarchy();

  // Holds a share of the object, so erasing it from the old list cannot destroy it midway. If it
  // is found in no list, self stays null and nothing has changed.
  std::shared_ptr<GameObject> self;
  if (GameObject* old = me.parent_) {
    auto& ch = old->children_;
    auto it = std::find_if(ch.begin(), ch.end(), [&](auto& c) { return c.get() == &me; });
    if (it != ch.end()) {
      self = *it;
      ch.erase(it);
    }
  } else if (me.scene_) {
    self = me.scene_->RemoveRoot(&me);
  }
  if (!self) return;

  if (newParent) {
    GameObject& np = newParent->gameObject();
    me.parent_ = &np;
    np.children_.push_back(self);
    if (np.scene_ != me.scene_) {
      // The whole subtree must follow into the new scene, not just its top object.
      std::vector<GameObject*> stack{&me};
      while (!stack.empty()) {
        auto* g = stack.back();
        stack.pop_back();
        g->scene_ = np.scene_;
        for (auto& c : g->children_) stack.push_back(c.get());
      }
    }
  } else {
    me.parent_ = nullptr;
    me.scene_->AddRoot(self);
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent() ? parent()->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent of scale 2 gives local scale 3; with a parent scale of 0 the
    // world value is kept as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  if (!me.constructing_) me.UpdateActiveState(wasActive);
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[static_cast<std::size_t>(index)]->transform_;
}

// Empty parts are skipped, so "/a//b" equals "a/b", and an empty path gives nullptr. The first
// live match is taken at each level without backtracking: if two children are named a and only the
// second holds b, "a/b" is not found.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (auto& c : cur->owner_->children_) {
      if (c->name() == part && !c->IsDestroyed()) {
        next = &c->transform_;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
  const auto* list =
      owner_->parent_ ? &owner_->parent_->children_ : (owner_->scene_ ? &owner_->scene_->roots_ : nullptr);
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

// The index counts after the object is taken out: in A, B, C, moving A to 1 gives B, A, C.
// Clamping to the shortened list's size allows the end position, which SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
  auto* list = owner_->parent_ ? &owner_->parent_->children_ : (owner_->scene_ ? &owner_->scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  int cur = GetSiblingIndex();
  auto self = (*list)[static_cast<std::size_t>(cur)];
  list->erase(list->begin() + cur);
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, self);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace hw
