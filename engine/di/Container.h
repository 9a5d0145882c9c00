#pragma once
// The dependency-injection container of one context (project, system scene, level).
// Resolution looks here first, then in the parent chain. Bindings are made by installers:
//   c.Bind<IFoo>().To<Foo>().AsSingle();                 interface to implementation
//   c.Bind<IA, IB, Impl>().To<Impl>().AsSingle();        one object under several contracts
//   c.BindInterfacesAndSelfTo<Impl, IA, IB>().AsSingle().NonLazy();
//   c.Bind<Mgr>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
//   c.BindInstance(settings);  c.BindMemoryPool<Marker, MarkerPool>().WithInitialSize(4);
// Components stay owned by their objects: the container holds them weakly, so a destroyed
// component resolves as absent. Other objects bound as singles or instances are held strongly.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/InjectionError.h"

namespace hw {

class Engine;
class Scene;
template <class Impl, class... Contracts>
class Binder;
template <class Item, class Pool>
class PoolBinder;
template <class T, class... P>
class MemoryPool;

namespace di {
template <class... T>
using Last = typename decltype((std::type_identity<T>{}, ...))::type;
}  // namespace di

class Container : public std::enable_shared_from_this<Container> {
 public:
  // An object as the container keeps it: the pointer addresses the implementation class.
  struct Made {
    std::shared_ptr<void> object;
    const Destroyable* flag = nullptr;  // set for scene objects: held weakly
  };
  using MakeFn = std::function<Made(Container& owner)>;
  using CastFn = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);
  enum class Lifetime { Transient, Single };

  // One binding's way of making its object; shared by every contract of the binding.
  struct Provider {
    const std::type_info* impl = nullptr;
    Lifetime lifetime = Lifetime::Transient;
    bool nonLazy = false;
    bool creating = false;
    bool made = false;
    MakeFn make;
    std::shared_ptr<void> strong;
    std::weak_ptr<void> weak;
    const Destroyable* flag = nullptr;
    void Keep(const Made& m);
    std::shared_ptr<void> Held() const;
  };
  struct Contract {
    const std::type_info* type = nullptr;
    std::shared_ptr<Provider> provider;
    CastFn cast = nullptr;
  };

  explicit Container(std::shared_ptr<Container> parent = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // The context this container serves: its engine and the object that carries it (the
  // scene's SceneContext object, or the project's surviving object).
  void AttachContext(Engine& engine, GameObject* contextObject, bool projectContext);
  Engine* engine() const { return engine_; }
  GameObject* contextObject() const { return contextObject_.Get(); }
  Scene* scene() const;
  const std::shared_ptr<Container>& parent() const { return parent_; }
  // The scene injector of this container: method injection through InitDP.
  static std::function<void(Component&)> MakeInjector(const std::shared_ptr<Container>& c);

  // ---- bindings
  template <class... C>
  Binder<di::Last<C...>, C...> Bind();
  template <class Impl, class... Interfaces>
  Binder<Impl, Interfaces..., Impl> BindInterfacesAndSelfTo() {
    return Bind<Interfaces..., Impl>();
  }
  template <class Impl, class... Interfaces>
  Binder<Impl, Interfaces...> BindInterfacesTo() {
    return Bind<Interfaces...>().template To<Impl>();
  }
  template <class T>
  void BindInstance(std::shared_ptr<T> instance);
  template <class T>
  requires std::is_base_of_v<Component, T>
  void BindInstance(T& component);
  template <class Item, class Pool = MemoryPool<Item>>
  PoolBinder<Item, Pool> BindMemoryPool();
  // A component placed in the scene, bound under its own class (SceneBinding uses this).
  void BindSceneComponent(const std::shared_ptr<Component>& component);

  // ---- resolution
  // Throws InjectionError (and logs both types) when nothing is bound. Resolve<Container>()
  // gives this container; a service that keeps it keeps its context alive until Dispose.
  template <class T>
  std::shared_ptr<T> Resolve() {
    if constexpr (std::is_same_v<T, Container>) {
      return shared_from_this();
    } else {
      return std::static_pointer_cast<T>(ResolveRaw(typeid(T), true));
    }
  }
  template <class T>
  std::shared_ptr<T> TryResolve() {
    if constexpr (std::is_same_v<T, Container>) {
      return weak_from_this().lock();
    } else {
      return std::static_pointer_cast<T>(ResolveRaw(typeid(T), false));
    }
  }
  // Every binding of T in binding order, this context first and then its parents.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll() {
    return CastAll<T>(ResolveAllRaw(typeid(T), false));
  }
  template <class T>
  bool HasBinding() const {
    return HasBindingRaw(typeid(T));
  }
  // Builds an unbound class with its declared dependencies.
  template <class T>
  std::shared_ptr<T> Instantiate() {
    return std::static_pointer_cast<T>(Construct<T>(*this).object);
  }
  // Method injection: calls the component's InitDP with this container.
  void Inject(Component& component);

  // ---- context life
  // Ends installation: creates the non-lazy singles in binding order (each one's
  // dependencies first) and starts ticking this context's tickables once per frame.
  void FinishInstall();
  // Runs this context's initialisables once, in binding order.
  void Initialize();
  // Drops every binding and stops ticking; breaks ownership cycles through the container.
  void Dispose();
  bool installed() const { return installed_; }
  bool disposed() const { return disposed_; }
  int Depth() const;

  // ---- used by the binders
  std::shared_ptr<Provider> AddBinding(const std::type_info& impl, MakeFn make);
  std::shared_ptr<Contract> AddContract(const std::type_info& contract, std::shared_ptr<Provider> provider,
                                        CastFn cast);
  // A new object named `name` in this context's scene (under the project object for the project).
  GameObject* NewContextObject(const std::string& name);
  // The first component of type T under this context's objects, inactive ones too.
  template <class T>
  T* FindInHierarchy() const;
  [[noreturn]] void Fail(const std::string& message) const;

  template <class T>
  static Made MadeOf(const std::shared_ptr<T>& p) {
    Made m;
    m.object = std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(p));
    m.flag = FlagOf(p.get());
    return m;
  }
  template <class Impl, class Contract>
  static CastFn CastFor() {
    if constexpr (std::is_same_v<Impl, Contract> || std::is_base_of_v<Contract, Impl>) {
      return [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
        return std::static_pointer_cast<void>(std::static_pointer_cast<Contract>(std::static_pointer_cast<Impl>(p)));
      };
    } else {
      return nullptr;
    }
  }
  template <class Impl>
  static Made Construct(Container& c);
  template <class Impl>
  static MakeFn DefaultMake();
  template <class D>
  auto ResolveDep() {
    if constexpr (di::IsOptional<D>::value) {
      return TryResolve<typename D::type>();
    } else if constexpr (di::IsAll<D>::value) {
      return ResolveAll<typename D::type>();
    } else {
      return Resolve<D>();
    }
  }

 private:
  struct TickRef {
    std::shared_ptr<ITickable> strong;
    Handle<ITickable> weak;
  };
  // Names the class being built while its dependencies resolve, for error messages.
  class BuildingScope;

  template <class T>
  static const Destroyable* FlagOf(T* p) {
    if constexpr (std::is_base_of_v<Destroyable, T>) {
      return p;
    } else if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const Destroyable*>(p);
    } else {
      return nullptr;
    }
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> CastAll(std::vector<std::shared_ptr<void>> raw) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(raw.size());
    for (auto& p : raw) out.push_back(std::static_pointer_cast<T>(p));
    return out;
  }
  template <class Impl, class... D>
  static std::shared_ptr<Impl> ConstructFrom(Container& c, Deps<D...>) {
    // Braced initialisation resolves the dependencies left to right.
    std::tuple<decltype(c.template ResolveDep<D>())...> args{c.template ResolveDep<D>()...};
    return std::apply([](auto&... a) { return std::make_shared<Impl>(std::move(a)...); }, args);
  }

  std::shared_ptr<void> ResolveRaw(const std::type_info& type, bool required);
  std::vector<std::shared_ptr<void>> ResolveAllRaw(const std::type_info& type, bool localOnly);
  bool HasBindingRaw(const std::type_info& type) const;
  std::shared_ptr<void> Provide(Provider& p, const std::type_info& requested);
  std::shared_ptr<void> Cast(const Contract& c, const std::shared_ptr<void>& obj) const;
  std::vector<GameObject*> HierarchyRoots() const;
  std::vector<const std::type_info*>& BuildingStack();
  void TickAll();

  std::shared_ptr<Container> parent_;
  Engine* engine_ = nullptr;
  Handle<GameObject> contextObject_;
  bool project_ = false;
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<Contract>>> contracts_;
  std::vector<std::shared_ptr<Provider>> providers_;  // binding order
  std::vector<const std::type_info*> building_;       // used on the root container only
  std::vector<TickRef> tickables_;
  ScopedConnection tick_;
  bool installed_ = false;
  bool initialized_ = false;
  bool disposed_ = false;
};

template <class T>
T* Container::FindInHierarchy() const {
  for (GameObject* root : HierarchyRoots())
    if (T* t = root->GetComponentInChildren<T>(true)) return t;
  return nullptr;
}

template <class Impl>
Container::Made Container::Construct(Container& c) {
  static_assert(!std::is_abstract_v<Impl>, "an interface needs To<Implementation>()");
  static_assert(!std::is_base_of_v<Component, Impl>,
                "a component is made on an object: use FromNewComponentOnNewGameObject");
  std::shared_ptr<Impl> obj;
  if constexpr (di::HasInjectList<Impl>) {
    obj = ConstructFrom<Impl>(c, typename Impl::Inject{});
  } else {
    static_assert(std::is_default_constructible_v<Impl>,
                  "declare `using Inject = hw::Deps<...>;` for this constructor");
    obj = std::make_shared<Impl>();
  }
  // Plain services may take optional collaborators through InitDP, as components do.
  if constexpr (di::HasInitDP<Impl, Container>) obj->InitDP(c);
  return MadeOf(obj);
}

template <class Impl>
Container::MakeFn Container::DefaultMake() {
  if constexpr (std::is_abstract_v<Impl> || std::is_base_of_v<Component, Impl> ||
                (!di::HasInjectList<Impl> && !std::is_default_constructible_v<Impl>)) {
    return nullptr;
  } else {
    return [](Container& c) { return Construct<Impl>(c); };
  }
}

template <class... C>
Binder<di::Last<C...>, C...> Container::Bind() {
  using Impl = di::Last<C...>;
  auto provider = AddBinding(typeid(Impl), DefaultMake<Impl>());
  std::vector<std::shared_ptr<Contract>> entries{AddContract(typeid(C), provider, CastFor<Impl, C>())...};
  return Binder<Impl, C...>(*this, std::move(provider), std::move(entries));
}

template <class T>
void Container::BindInstance(std::shared_ptr<T> instance) {
  Bind<T>().FromInstance(std::move(instance));
}

template <class T>
requires std::is_base_of_v<Component, T>
void Container::BindInstance(T& component) { Bind<T>().FromInstance(component); }

template <class Item, class Pool>
PoolBinder<Item, Pool> Container::BindMemoryPool() {
  auto provider = AddBinding(typeid(Pool), nullptr);
  provider->lifetime = Lifetime::Single;
  AddContract(typeid(Pool), provider, CastFor<Pool, Pool>());
  return PoolBinder<Item, Pool>(*this, std::move(provider));
}

}  // namespace hw

#include "engine/di/Binder.h"
#include "engine/di/MemoryPool.h"
#include "engine/di/PoolBinder.h"
