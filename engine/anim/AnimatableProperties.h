#pragma once
// Component properties clips may animate, by type and property name. A component type
// registers each of its properties once (numbers blend; flags and references hold), so game
// code adds its own the same way the engine's types do.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace hw {

struct AnimatableProperty {
  // False when the object has no component of the type.
  std::function<bool(GameObject&, float&)> get;
  std::function<bool(GameObject&, float)> set;
  std::function<bool(GameObject&, const std::string&)> setRef;  // reference properties
  bool discrete = false;                                        // flags: never blended, the stronger side wins
};

class AnimatableProperties {
 public:
  static AnimatableProperties& Instance();

  template <class T>
  void Number(const std::string& type, const std::string& property, std::function<float(const T&)> get,
              std::function<void(T&, float)> set, bool discrete = false) {
    AnimatableProperty p;
    p.discrete = discrete;
    p.get = [get](GameObject& g, float& out) {
      T* c = g.GetComponent<T>();
      if (c) out = get(*c);
      return c != nullptr;
    };
    p.set = [set](GameObject& g, float v) {
      T* c = g.GetComponent<T>();
      if (c) set(*c, v);
      return c != nullptr;
    };
    Add(type, property, std::move(p));
  }
  template <class T>
  void Reference(const std::string& type, const std::string& property,
                 std::function<void(T&, const std::string&)> set) {
    AnimatableProperty p;
    p.discrete = true;
    p.setRef = [set](GameObject& g, const std::string& v) {
      T* c = g.GetComponent<T>();
      if (c) set(*c, v);
      return c != nullptr;
    };
    Add(type, property, std::move(p));
  }
  // Properties of the object itself (type "GameObject").
  void Add(const std::string& type, const std::string& property, AnimatableProperty p);
  const AnimatableProperty* Find(std::string_view type, std::string_view property) const;

 private:
  AnimatableProperties();
  std::map<std::string, AnimatableProperty, std::less<>> props_;
};

}  // namespace hw
