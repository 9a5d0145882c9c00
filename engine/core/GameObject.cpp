/*
 * Keeps an object's active state and component list in step with the engine. Changes to the active
 * flag reach the engine only when the effective state flips, and new components go live at once
 * unless a scene or template is still being built. Messages run over copies of the lists, so
 * handlers may add or remove components and children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hw {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes, because UpdateActiveState compares the state before and after.
  // Under an inactive parent both are false and no hooks run.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  if (!constructing_) UpdateActiveState(was);
}

void GameObject::UpdateActiveState(bool wasActive) {
  if (wasActive == activeInHierarchy() || !scene_) return;
  engine().RefreshActive(*this, wasActive);
}

void GameObject::AttachComponent(std::shared_ptr<Component> c, std::string typeName) {
  c->gameObject_ = this;
  if (typeName.empty()) typeName = typeid(*c).name();
  c->typeName_ = std::move(typeName);
  components_.push_back(c);
  // Injection comes before going live, so a component has its dependencies when its first hooks
  // run.
  if (!constructing_ && scene_ && !scene_->constructing()) {
    if (scene_->injector) scene_->injector(*c);
    engine().MakeComponentLive(*c);
  }
}

bool GameObject::SendMessage(std::string_view method, const std::any& arg) {
  bool any = false;
  auto snapshot = components_;
  for (auto& c : snapshot)
    if (!c->IsDestroyed() && c->CallHandler(method, arg)) any = true;
  if (!any) log::Debug("[GameObject].[SendMessage]: no handler ", method, " on ", name_);
  return any;
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& arg) {
  if (!activeInHierarchy()) return;
  auto snapshot = components_;
  for (auto& c : snapshot)
    if (!c->IsDestroyed()) c->CallHandler(method, arg);
  auto kids = children_;
  for (auto& ch : kids) ch->BroadcastMessage(method, arg);
}

}  // namespace hw
