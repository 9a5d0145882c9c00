#pragma once
#include "engine/core/GameObject.h"

namespace hw {

template <class H, class F>
bool EventSystem::Execute(GameObject* g, F&& fn) {
  if (!g || g->IsDestroyed() || !g->activeInHierarchy()) return false;
  bool any = false;
  auto snapshot = g->components();
  for (auto& c : snapshot) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) {
      fn(*h);
      any = true;
    }
  }
  return any;
}

template <class H>
GameObject* EventSystem::GetHandler(GameObject* g) {
  for (; g; g = g->parent()) {
    if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
    for (auto& c : g->components())
      if (!c->IsDestroyed() && c->enabled() && dynamic_cast<H*>(c.get())) return g;
  }
  return nullptr;
}

}  // namespace hw
