#pragma once
// How a command handler reaches the level it acts on. Collaborators are looked up when a
// command runs, not when the handler is made: the level's scene objects are bound after the
// handlers exist, and a handler must never keep a destroyed object alive.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"

namespace hw {

class DarkEffect;
class GameObject;

class CommandLookup {
 public:
  void Attach(Container& container) {
    container_ = container.weak_from_this();
    engine_ = container.engine();
  }
  // Without a context (tests): scene components are found in the loaded scenes.
  void Attach(Engine& engine) { engine_ = &engine; }

  Engine* engine() const { return engine_; }

  // Bound in the level's context (or a parent), else the first one in the loaded scenes.
  template <class T>
  T* Get() const {
    if (auto c = container_.lock())
      if (auto bound = c->TryResolve<T>()) return bound.get();
    if constexpr (std::is_base_of_v<Component, T>) {
      if (engine_) return engine_->FindObjectOfType<T>(true);
    }
    return nullptr;
  }

  // The active scene object of that name, across the loaded scenes.
  GameObject* FindActive(const std::string& name) const { return engine_ ? engine_->Find(name) : nullptr; }

  // The highlight effect beside the camera controller's output camera.
  DarkEffect* HighlightEffect() const;

  // The screen width in pixels (the tutorial's holes start that wide).
  int ScreenWidth() const;

 private:
  std::weak_ptr<Container> container_;
  Engine* engine_ = nullptr;
};

}  // namespace hw
