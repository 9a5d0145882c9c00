#pragma once
// A pool of reusable objects with spawn parameters. Spawn(args...) reuses a despawned item
// (or makes one) and calls its OnSpawned(args...) when it has one; Despawn calls
// OnDespawned(). Items that are components are deactivated while in the pool; a pooled
// component whose object was destroyed is dropped rather than reused.
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hw {

template <class T, class... P>
class MemoryPool {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;

  explicit MemoryPool(Factory factory) : factory_(std::move(factory)) {}
  virtual ~MemoryPool() = default;
  MemoryPool(const MemoryPool&) = delete;
  MemoryPool& operator=(const MemoryPool&) = delete;

  std::shared_ptr<T> Spawn(P... args) {
    std::shared_ptr<T> item;
    while (!item && !inactive_.empty()) {
      item = std::move(inactive_.back());
      inactive_.pop_back();
      if (Gone(*item)) item.reset();
    }
    if (!item) item = Create();
    if (!item) return nullptr;
    active_.push_back(item);
    if constexpr (std::is_base_of_v<Component, T>) item->gameObject().SetActive(true);
    if constexpr (requires(T & t) { t.OnSpawned(args...); }) item->OnSpawned(args...);
    return item;
  }

  // An item that is not out of this pool is ignored with a warning (despawned twice).
  void Despawn(const std::shared_ptr<T>& item) { Despawn(item.get()); }
  void Despawn(T* item) {
    auto it =
        std::find_if(active_.begin(), active_.end(), [&](const std::shared_ptr<T>& a) { return a.get() == item; });
    if (!item || it == active_.end()) {
      log::Warn("[MemoryPool].[Despawn]: the item is not out of this pool");
      return;
    }
    std::shared_ptr<T> keep = std::move(*it);
    active_.erase(it);
    if (Gone(*keep)) return;
    if constexpr (requires(T & t) { t.OnDespawned(); }) keep->OnDespawned();
    if constexpr (std::is_base_of_v<Component, T>) keep->gameObject().SetActive(false);
    inactive_.push_back(std::move(keep));
  }

  // Makes items ahead of need, up to `count` waiting in the pool.
  void Prewarm(int count) {
    while (static_cast<int>(inactive_.size()) < count) {
      auto item = Create();
      if (!item) return;
      inactive_.push_back(std::move(item));
    }
  }

  int NumActive() const { return static_cast<int>(active_.size()); }
  int NumInactive() const { return static_cast<int>(inactive_.size()); }
  int NumTotal() const { return NumActive() + NumInactive(); }

 private:
  std::shared_ptr<T> Create() {
    auto item = factory_ ? factory_() : nullptr;
    if (!item) {
      log::Warn("[MemoryPool].[Spawn]: the factory made no item");
      return nullptr;
    }
    if constexpr (std::is_base_of_v<Component, T>) item->gameObject().SetActive(false);
    return item;
  }
  static bool Gone(const T& item) {
    if constexpr (std::is_base_of_v<Destroyable, T>) {
      return item.IsDestroyed();  // destroying an object destroys its components
    } else {
      return false;
    }
  }

  Factory factory_;
  std::vector<std::shared_ptr<T>> active_;
  std::vector<std::shared_ptr<T>> inactive_;
};

}  // namespace hw
