#pragma once
// Component types by name with their serialisable fields, so scene and template documents
// can build them. Each type registers once, usually from its subsystem's registration function.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace hw {

// Resolves object paths once the whole document exists.
class ReferenceSink {
 public:
  virtual ~ReferenceSink() = default;
  virtual void Defer(std::string path, std::function<void(GameObject*)> apply) = 0;
};

struct FieldDef {
  std::string name;
  // False (with the reason in error) when the value does not fit the field.
  std::function<bool(Component&, const nlohmann::json&, ReferenceSink&, std::string& error)> read;
};

struct ComponentType {
  std::string name;
  std::function<std::shared_ptr<Component>()> create;
  std::vector<FieldDef> fields;
  const FieldDef* FindField(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& t) : type_(t) {}

  // The member may live in a base class of T.
  template <class F, class B, class = std::enable_if_t<std::is_base_of_v<B, T>>>
  TypeBuilder& Field(std::string name, F B::*member) {
    type_.fields.push_back(
        {std::move(name), [member](Component& c, const nlohmann::json& j, ReferenceSink& refs, std::string& err) {
           return ReadInto(static_cast<T&>(c), member, j, refs, err);
         }});
    return *this;
  }
  // A field read by the type's own code.
  TypeBuilder& Custom(std::string name, std::function<void(T&, const nlohmann::json&)> read) {
    type_.fields.push_back(
        {std::move(name), [read](Component& c, const nlohmann::json& j, ReferenceSink&, std::string&) {
           read(static_cast<T&>(c), j);
           return true;
         }});
    return *this;
  }

 private:
  template <class F, class B>
  static bool ReadInto(T& obj, F B::*member, const nlohmann::json& j, ReferenceSink& refs, std::string& err) {
    if constexpr (IsHandle<F>::value) {
      if (!j.is_string()) {
        err = "expected an object path";
        return false;
      }
      auto weak = obj.template GetHandle<T>();
      refs.Defer(j.get<std::string>(), [weak, member](GameObject* g) {
        if (T* o = weak.Get()) o->*member = HandleFromObject<typename IsHandle<F>::Target>(g);
      });
      return true;
    } else if constexpr (IsHandleVector<F>::value) {
      if (!j.is_array()) {
        err = "expected a list of object paths";
        return false;
      }
      using Target = typename IsHandleVector<F>::Target;
      (obj.*member).assign(j.size(), Handle<Target>{});
      auto weak = obj.template GetHandle<T>();
      for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) continue;
        refs.Defer(j[i].get<std::string>(), [weak, member, i](GameObject* g) {
          if (T* o = weak.Get())
            if (i < (o->*member).size()) (o->*member)[i] = HandleFromObject<Target>(g);
        });
      }
      return true;
    } else {
      return FieldCodec<F>::Read(j, obj.*member, err);
    }
  }
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <class T>
  TypeBuilder<T> Register(std::string name) {
    auto& t = types_[name];
    t.name = name;
    t.fields.clear();
    t.create = [] { return std::make_shared<T>(); };
    return TypeBuilder<T>(t);
  }
  const ComponentType* Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
  }
  // Adds a registered component by name; nullptr when the type is unknown.
  Component* Add(GameObject& g, std::string_view name) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace hw
