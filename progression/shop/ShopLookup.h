#pragma once
// The child's controller is not bound in the level's context: the shop's parts take it from
// the scene's "Child" object when injection gives none.
#include "actors/child/ChildGameControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

inline Handle<ChildGameControl> FindChildControl(Engine& engine, const Handle<ChildGameControl>& given) {
  if (given) return given;
  if (GameObject* child = engine.Find("Child"))
    if (auto* c = child->GetComponent<ChildGameControl>()) return c->GetHandle<ChildGameControl>();
  return {};
}

}  // namespace hw
