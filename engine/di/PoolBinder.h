#pragma once
// The fluent side of Container::BindMemoryPool: how the pool makes its items. The pool is
// a single of its class, made lazily (or NonLazy). Items default to their constructor.
//   c.BindMemoryPool<HitMarker, MemoryPool<HitMarker, Rect>>()
//       .FromComponentInNewPrefab("HitMarker").UnderTransformGroup("HitMarkers");
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

namespace hw {

template <class Item, class Pool>
class PoolBinder {
 public:
  PoolBinder(Container& c, std::shared_ptr<Container::Provider> p)
      : provider_(std::move(p)), config_(std::make_shared<Config>()) {
    (void)c;
    if constexpr (!std::is_base_of_v<Component, Item> && !std::is_abstract_v<Item>)
      config_->make = [](Container& owner, Config&) { return owner.template Instantiate<Item>(); };
    auto config = config_;
    provider_->make = [config](Container& owner) -> Container::Made {
      std::weak_ptr<Container> weak = owner.weak_from_this();
      auto pool = std::make_shared<Pool>([config, weak]() -> std::shared_ptr<Item> {
        auto c = weak.lock();
        return c && config->make ? config->make(*c, *config) : nullptr;
      });
      pool->Prewarm(config->initialSize);
      return Container::MadeOf(pool);
    };
  }

  PoolBinder& WithInitialSize(int count) {
    config_->initialSize = count;
    return *this;
  }
  PoolBinder& NonLazy() {
    provider_->nonLazy = true;
    return *this;
  }
  // fn(Container&) making one item.
  PoolBinder& FromMethod(std::function<std::shared_ptr<Item>(Container&)> fn) {
    config_->make = [fn = std::move(fn)](Container& c, Config&) { return fn(c); };
    return *this;
  }
  // Each item a new component on a new object in the context's scene (under the group).
  PoolBinder& FromNewComponentOnNewGameObject() requires std::is_base_of_v<Component, Item> {
    config_->make = [](Container& c, Config& config) -> std::shared_ptr<Item> {
      GameObject* g = NewItemObject(c, config);
      auto comp = std::make_shared<Item>();
      g->AttachComponent(comp, di::ShortTypeName(typeid(Item)));
      return comp;
    };
    return *this;
  }
  // Each item the Item component of a new instance of a template, under the group.
  PoolBinder& FromComponentInNewPrefab(std::string prefab) requires std::is_base_of_v<Component, Item> {
    config_->make = [prefab = std::move(prefab)](Container& c, Config& config) -> std::shared_ptr<Item> {
      InstantiateParams params;
      params.parent = &Group(c, config).transform();
      params.active = false;  // waits in the pool inactive
      GameObject* g = c.engine()->Instantiate(prefab, params);
      if (!g) return nullptr;
      Item* item = g->GetComponent<Item>();
      if (!item) {
        log::Warn("[PoolBinder].[FromComponentInNewPrefab]: template ", prefab, " has no ", di::TypeName(typeid(Item)));
        c.engine()->DestroyImmediate(g);
        return nullptr;
      }
      return item->template GetHandle<Item>().Lock();
    };
    return *this;
  }
  // Items made as scene objects go under an object of this name in the context's scene.
  PoolBinder& UnderTransformGroup(std::string name) {
    config_->group = std::move(name);
    return *this;
  }

 private:
  struct Config {
    int initialSize = 0;
    // Takes its config as an argument: a capture would make the config own itself.
    std::function<std::shared_ptr<Item>(Container&, Config&)> make;
    std::string group;
    Handle<GameObject> groupObject;
  };
  static GameObject& Group(Container& c, Config& config) {
    if (GameObject* g = config.groupObject.Get()) return *g;
    std::string name = config.group.empty() ? di::ShortTypeName(typeid(Item)) + "Pool" : config.group;
    GameObject* g = c.NewContextObject(name);
    config.groupObject = g->GetHandle();
    return *g;
  }
  static GameObject* NewItemObject(Container& c, Config& config) {
    GameObject& group = Group(c, config);
    return c.engine()->CreateGameObject(di::ShortTypeName(typeid(Item)), &group.transform());
  }

  std::shared_ptr<Container::Provider> provider_;
  std::shared_ptr<Config> config_;
};

}  // namespace hw
