/*
 * Walks the object's components in stored order and returns the first live match or null;
 * components already marked destroyed are skipped.
 */
#include "actors/entity/ISceneObject.h"

namespace hw {

Component* ISceneObject::FindComponent(const std::type_info& type) const {
  for (const auto& c : gameObject().components())
    if (!c->IsDestroyed() && typeid(*c) == type) return c.get();
  return nullptr;
}

Component* ISceneObject::FindComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : gameObject().components())
    if (!c->IsDestroyed() && c->typeName() == typeName) return c.get();
  return nullptr;
}

}  // namespace hw
