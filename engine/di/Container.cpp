/*
 * Stores bindings and turns a requested type into an object. A request finds a Contract by type,
 * its Provider makes or returns the object, and the contract's cast adjusts the pointer from the
 * implementation to the requested type. Containers form a parent chain that shares one stack of
 * classes under construction, kept on the root. Installers bind first, then FinishInstall creates
 * the non-lazy objects and starts ticking, Initialize runs the initialisables, and Dispose takes
 * everything apart.
 */
#include "engine/di/Container.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/TypeName.h"

namespace hw {

// Pushes the class being built for the duration of its construction or injection.
class Container::BuildingScope {
 public:
  BuildingScope(std::vector<const std::type_info*>& stack, const std::type_info* type) : stack_(stack) {
    stack_.push_back(type);
  }
  ~BuildingScope() { stack_.pop_back(); }
  BuildingScope(const BuildingScope&) = delete;
  BuildingScope& operator=(const BuildingScope&) = delete;

 private:
  std::vector<const std::type_info*>& stack_;
};

namespace {
// Clears a provider's in-construction mark however the construction ends.
class CreatingMark {
 public:
  explicit CreatingMark(bool& flag) : flag_(flag) { flag_ = true; }
  ~CreatingMark() { flag_ = false; }
  CreatingMark(const CreatingMark&) = delete;
  CreatingMark& operator=(const CreatingMark&) = delete;

 private:
  bool& flag_;
};
}  // namespace

// A set flag marks a destroyable object, which is held weakly so the binding never prolongs its
// life. Once made is true, Provide returns the held object and no longer calls make.
void Container::Provider::Keep(const Made& m) {
  made = true;
  flag = m.flag;
  if (m.flag) {
    weak = m.object;
    strong.reset();
  } else {
    strong = m.object;
  }
}

std::shared_ptr<void> Container::Provider::Held() const {
  if (!flag) return strong;
  auto p = weak.lock();
  // The weak pointer can still lock while someone else holds a destroyed component, so the
  // destroyed mark is checked as well.
  if (!p || flag->IsDestroyed()) return nullptr;
  return p;
}

Container::Container(std::shared_ptr<Container> parent) : parent_(std::move(parent)) {
  if (parent_) engine_ = parent_->engine_;
}

Container::~Container() = default;

void Container::AttachContext(Engine& engine, GameObject* contextObject, bool projectContext) {
  engine_ = &engine;
  contextObject_ = contextObject ? contextObject->GetHandle() : Handle<GameObject>();
  project_ = projectContext;
}

Scene* Container::scene() const {
  GameObject* g = contextObject_.Get();
  return g ? g->scene() : nullptr;
}

std::function<void(Component&)> Container::MakeInjector(const std::shared_ptr<Container>& c) {
  // A weak reference, so a scene that stores this injector does not keep the container alive
  // through it. Once the container is gone the injector does nothing.
  std::weak_ptr<Container> weak = c;
  return [weak](Component& x) {
    if (auto live = weak.lock()) live->Inject(x);
  };
}

// A container without a parent has depth 0, its child 1, its grandchild 2. FinishInstall passes
// this to AddSystem with the tick callback.
int Container::Depth() const {
  int d = 0;
  for (auto* p = parent_.get(); p; p = p->parent_.get()) ++d;
  return d;
}

// The stack sits on the root because one construction can cross containers; an error raised in a
// parent can then still name the class that asked.
std::vector<const std::type_info*>& Container::BuildingStack() {
  Container* root = this;
  while (root->parent_) root = root->parent_.get();
  return root->building_;
}

std::shared_ptr<Container::Provider> Container::AddBinding(const std::type_info& impl, MakeFn make) {
  auto p = std::make_shared<Provider>();
  p->impl = &impl;
  p->make = std::move(make);
  providers_.push_back(p);
  return p;
}

std::shared_ptr<Container::Contract> Container::AddContract(const std::type_info& contract,
                                                            std::shared_ptr<Provider> provider, CastFn cast) {
  auto c = std::make_shared<Contract>();
  c->type = &contract;
  c->provider = std::move(provider);
  c->cast = cast;
  contracts_[std::type_index(contract)].push_back(c);
  return c;
}

void Container::BindSceneComponent(const std::shared_ptr<Component>& component) {
  if (!component || component->IsDestroyed()) return;
  const std::type_info& type = typeid(*component);
  // No make function is needed: Keep below marks the provider as made, so Provide never reaches
  // the check for a missing one.
  auto p = AddBinding(type, nullptr);
  // dynamic_cast to void* addresses the most derived object, as casts of its class expect.
  Made m;
  m.object = std::shared_ptr<void>(component, dynamic_cast<void*>(component.get()));
  m.flag = component.get();
  p->Keep(m);
  AddContract(type, p, [](const std::shared_ptr<void>& obj) { return obj; });
}

void Container::Fail(const std::string& message) const {
  log::Error(message);
  throw InjectionError(message);
}

std::shared_ptr<void> Container::Cast(const Contract& c, const std::shared_ptr<void>& obj) const {
  if (!obj) return nullptr;
  // A null cast means the implementation does not derive from the contract. It is reported here
  // and not at Bind, because To may still replace both implementation and cast.
  if (!c.cast)
    Fail("[Container].[Resolve]: " + di::TypeName(*c.provider->impl) + " does not implement " + di::TypeName(*c.type));
  return c.cast(obj);
}

std::shared_ptr<void> Container::Provide(Provider& p, const std::type_info& requested) {
  // This comes first because instances have no make function. A kept component that was destroyed
  // yields null here and is not built again.
  if (p.made) return p.Held();
  auto& stack = BuildingStack();
  if (!p.make) {
    std::string by = stack.empty() ? std::string("a direct request") : di::TypeName(*stack.back());
    Fail("[Container].[Resolve]: " + di::TypeName(requested) + " is bound to " + di::TypeName(*p.impl) +
         " with no way to create it, needed by " + by);
  }
  // If A needs B and B needs A, the second request for A finds its provider still marked and fails
  // instead of recursing forever. Transient bindings are caught too, as the mark belongs to the
  // provider.
  if (p.creating) Fail("[Container].[Resolve]: circular dependency while building " + di::TypeName(*p.impl));
  Made m;
  {
    CreatingMark mark(p.creating);
    BuildingScope scope(stack, p.impl);
    m = p.make(*this);
  }
  // A null result is not kept, so a single that was not found is looked for again on the next
  // request.
  if (m.object && p.lifetime == Lifetime::Single) p.Keep(m);
  return m.object;
}

std::shared_ptr<void> Container::ResolveRaw(const std::type_info& type, bool required) {
  for (Container* c = this; c; c = c->parent_.get()) {
    auto it = c->contracts_.find(std::type_index(type));
    if (it == c->contracts_.end() || it->second.empty()) continue;
    // The first binding of a type wins within a container, and the nearest container with a
    // binding ends the search even if its object is null. The shared pointer is copied because
    // construction may add bindings and move the vector's storage.
    auto entry = it->second.front();
    // The owning container provides the object, so a parent's service gets its dependencies from
    // that parent upwards, never from the child that asked.
    auto obj = c->Cast(*entry, c->Provide(*entry->provider, type));
    if (!obj && required) {
      auto& stack = BuildingStack();
      std::string by = stack.empty() ? std::string("a direct request") : di::TypeName(*stack.back());
      Fail("[Container].[Resolve]: " + di::TypeName(type) +
           " is bound but its object is gone or was not found, needed by " + by);
    }
    return obj;
  }
  if (required) {
    auto& stack = BuildingStack();
    std::string by = stack.empty() ? std::string("a direct request") : di::TypeName(*stack.back());
    Fail("[Container].[Resolve]: no binding for " + di::TypeName(type) + ", needed by " + by);
  }
  return nullptr;
}

std::vector<std::shared_ptr<void>> Container::ResolveAllRaw(const std::type_info& type, bool localOnly) {
  std::vector<std::shared_ptr<void>> out;
  for (Container* c = this; c; c = localOnly ? nullptr : c->parent_.get()) {
    auto it = c->contracts_.find(std::type_index(type));
    if (it == c->contracts_.end()) continue;
    auto entries = it->second;  // a construction may add bindings
    for (auto& e : entries)
      if (auto obj = c->Cast(*e, c->Provide(*e->provider, type))) out.push_back(std::move(obj));
  }
  return out;
}

bool Container::HasBindingRaw(const std::type_info& type) const {
  for (const Container* c = this; c; c = c->parent_.get()) {
    auto it = c->contracts_.find(std::type_index(type));
    if (it != c->contracts_.end() && !it->second.empty()) return true;
  }
  return false;
}

void Container::Inject(Component& component) {
  if (disposed_ || component.IsDestroyed()) return;
  BuildingScope scope(BuildingStack(), &typeid(component));
  component.InitDP(*this);
}

std::vector<GameObject*> Container::HierarchyRoots() const {
  GameObject* g = contextObject_.Get();
  if (!g) return {};
  // The project searches only beneath its own object; other contexts search every root of their
  // scene.
  if (project_) return {g};
  Scene* s = g->scene();
  return s ? s->GetRootGameObjects() : std::vector<GameObject*>{};
}

GameObject* Container::NewContextObject(const std::string& name) {
  GameObject* g = contextObject_.Get();
  Scene* s = g ? g->scene() : nullptr;
  if (!engine_ || !s) Fail("[Container].[NewContextObject]: " + name + " needs a context with a scene to live in");
  // The project's objects live under its surviving object, so they survive scene loads too.
  if (project_) return engine_->CreateGameObject(name, &g->transform());
  return s->CreateGameObject(name);
}

void Container::FinishInstall() {
  if (installed_ || disposed_) return;
  installed_ = true;
  // Iterates over a copy, since a constructor may add bindings and reallocate the vector.
  // Providers added meanwhile are not visited by this loop.
  auto providers = providers_;
  for (auto& p : providers)
    if (p->nonLazy) Provide(*p, *p->impl);
  // Local bindings only, as each parent ticks its own. A transient tickable gets a new instance
  // here, which the list keeps.
  for (auto& t : CastAll<ITickable>(ResolveAllRaw(typeid(ITickable), true))) {
    TickRef ref;
    if (dynamic_cast<const Destroyable*>(t.get()))
      ref.weak = Handle<ITickable>(t);
    else
      ref.strong = t;
    tickables_.push_back(std::move(ref));
  }
  if (!tickables_.empty() && engine_)
    tick_ = engine_->AddSystem(
        Phase::Tick, [this] { TickAll(); }, Depth());
}

void Container::TickAll() {
  // A Tick may release the last outside reference to this container or call Dispose, which clears
  // tickables_. The lock and the copied list keep both valid until the loop ends.
  auto keep = weak_from_this().lock();
  auto list = tickables_;
  for (auto& t : list) {
    if (disposed_) return;
    if (t.strong)
      t.strong->Tick();
    else if (auto* live = t.weak.Get())
      live->Tick();
  }
}

void Container::Initialize() {
  if (initialized_ || disposed_) return;
  // Set before the loop so that an initialisable calling back into Initialize does not start a
  // second round.
  initialized_ = true;
  for (auto& i : CastAll<IInitializable>(ResolveAllRaw(typeid(IInitializable), true))) i->Initialize();
}

void Container::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  tick_.Disconnect();
  tickables_.clear();
  contracts_.clear();
  // Providers are moved out before they are destroyed, so a destructor that calls back finds an
  // empty, disposed container. The parent link is released only after that.
  auto dying = std::move(providers_);
  providers_.clear();
  dying.clear();
  parent_.reset();
}

}  // namespace hw
