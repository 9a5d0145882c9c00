/*
 * Keeps a scene's root objects alive through shared pointers and hands out raw pointers to them.
 * Children are owned by their parents, so an object is in the root list or in a parent's child
 * list, and moving one between scenes means rewriting the scene pointer across its whole subtree.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hw {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_)
    if (!r->IsDestroyed()) out.push_back(r.get());
  return out;
}

GameObject* Scene::CreateGameObject(std::string name) {
  auto g = std::make_shared<GameObject>(std::move(name));
  g->scene_ = this;
  g->constructing_ = constructing_;
  GameObject* raw = g.get();
  roots_.push_back(std::move(g));
  return raw;
}

void Scene::AddRoot(std::shared_ptr<GameObject> g) {
  std::vector<GameObject*> stack{g.get()};
  while (!stack.empty()) {
    auto* x = stack.back();
    stack.pop_back();
    x->scene_ = this;
    for (auto& c : x->children_) stack.push_back(c.get());
  }
  roots_.push_back(std::move(g));
}

std::shared_ptr<GameObject> Scene::RemoveRoot(GameObject* g) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == g; });
  if (it == roots_.end()) return nullptr;
  // This copy keeps the object alive when erase drops the list's own reference.
  auto keep = *it;
  roots_.erase(it);
  return keep;
}

}  // namespace hw
