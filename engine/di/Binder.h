#pragma once
// The fluent side of Container::Bind: where the object comes from and how long it lives.
// A binding is registered when Bind is called, so binding order is installation order;
// each call below changes that same binding. Defaults: built by its constructor, transient.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

namespace hw {

template <class Impl, class... Contracts>
class Binder {
 public:
  Binder(Container& c, std::shared_ptr<Container::Provider> p,
         std::vector<std::shared_ptr<Container::Contract>> entries)
      : container_(c), provider_(std::move(p)), entries_(std::move(entries)) {}

  // Changes the implementation behind every contract of this binding.
  template <class Other>
  Binder<Other, Contracts...> To() {
    static_assert((std::is_base_of_v<Contracts, Other> && ...), "the implementation must derive from every contract");
    provider_->impl = &typeid(Other);
    provider_->make = Container::DefaultMake<Other>();
    std::size_t i = 0;
    ((entries_[i++]->cast = Container::CastFor<Other, Contracts>()), ...);
    return Binder<Other, Contracts...>(container_, provider_, entries_);
  }

  Binder& AsSingle() {
    provider_->lifetime = Container::Lifetime::Single;
    return *this;
  }
  Binder& AsTransient() {
    provider_->lifetime = Container::Lifetime::Transient;
    return *this;
  }
  // Created when installation ends, before the scene's components start.
  Binder& NonLazy() {
    provider_->nonLazy = true;
    return *this;
  }
  Binder& Lazy() {
    provider_->nonLazy = false;
    return *this;
  }

  // Built by its constructor from its declared dependency list.
  Binder& FromNew() {
    provider_->make = Container::DefaultMake<Impl>();
    return *this;
  }
  Binder& FromInstance(std::shared_ptr<Impl> instance) {
    provider_->make = nullptr;
    provider_->Keep(Container::MadeOf(instance));
    return *this;
  }
  // A scene component: held weakly, absent once destroyed.
  Binder& FromInstance(Impl& component) requires std::is_base_of_v<Component, Impl> {
    return FromInstance(component.template GetHandle<Impl>().Lock());
  }
  // fn(Container&) or fn() returning a pointer convertible to shared_ptr<Impl>.
  template <class F>
  Binder& FromMethod(F fn) {
    provider_->make = [fn = std::move(fn)](Container& c) mutable -> Container::Made {
      std::shared_ptr<Impl> obj;
      if constexpr (std::is_invocable_v<F&, Container&>) {
        obj = fn(c);
      } else {
        obj = fn();
      }
      return Container::MadeOf(obj);
    };
    return *this;
  }
  // A new component on a new object named after the class, in the context's scene.
  Binder& FromNewComponentOnNewGameObject() requires std::is_base_of_v<Component, Impl> {
    provider_->make = [](Container& c) -> Container::Made {
      GameObject* g = c.NewContextObject(di::ShortTypeName(typeid(Impl)));
      auto comp = std::make_shared<Impl>();
      // A live object injects and wakes the component here; a scene still being built
      // does both with the rest of the scene.
      g->AttachComponent(comp, di::ShortTypeName(typeid(Impl)));
      return Container::MadeOf(comp);
    };
    return *this;
  }
  // The first such component among the context's objects, inactive ones too.
  Binder& FromComponentInHierarchy() requires std::is_base_of_v<Component, Impl> {
    provider_->make = [](Container& c) -> Container::Made {
      Impl* found = c.template FindInHierarchy<Impl>();
      if (!found) return {};
      return Container::MadeOf(found->template GetHandle<Impl>().Lock());
    };
    return *this;
  }

 private:
  Container& container_;
  std::shared_ptr<Container::Provider> provider_;
  std::vector<std::shared_ptr<Container::Contract>> entries_;
};

}  // namespace hw
