#pragma once
// What every road entity and the child show of their scene object. Components implement
// gameObject() and transform() with the ones they already have; the rest works on those.
// The look-ups have their own names so they never clash with a component's GetComponent.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hw {

class ISceneObject {
 public:
  virtual ~ISceneObject() = default;

  virtual GameObject& gameObject() const = 0;
  virtual Transform& transform() const = 0;

  const std::string& tag() const { return gameObject().tag(); }
  void SetTag(std::string value) { gameObject().SetTag(std::move(value)); }

  // By dynamic type, exactly as given.
  Component* FindComponent(const std::type_info& type) const;
  // By type parameter (the class or one of its bases).
  template <class T>
  T* FindComponent() const {
    return gameObject().GetComponent<T>();
  }
  // By registered type name, as documents name it.
  Component* FindComponentByTypeName(std::string_view typeName) const;
  // By type parameter, on the object and then its children, inactive ones too.
  template <class T>
  T* FindComponentInChildren() const {
    return gameObject().GetComponentInChildren<T>(true);
  }
};

}  // namespace hw
