#pragma once
// Base of every scene component. The engine calls the hooks in this order:
// InitDP (injection) -> Awake (created, even when inactive) -> OnEnable -> Start (a later frame)
// -> Update / LateUpdate / FixedUpdate -> OnDisable -> OnDestroy.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace hw {

class Container;
class Collider2D;
class Engine;
class GameObject;
class Transform;
class Scene;

using MessageHandler = std::function<void(const std::any&)>;

class Component : public Destroyable, public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;
  const std::string& typeName() const { return typeName_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }

  template <class T = Component>
  Handle<T> GetHandle() {
    return Handle<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
  }
  template <class T>
  T* GetComponent() const;

  // Lower values start first within a frame.
  virtual int StartPriority() const { return 0; }

  // Injection: components resolve their collaborators here.
  virtual void InitDP(Container&) {}

  // Named handlers, called by messages, delayed calls and animation events.
  void RegisterHandler(std::string name, MessageHandler handler);
  void RegisterHandler(std::string name, std::function<void()> handler);
  // True when a handler of that name exists and was called.
  bool CallHandler(std::string_view name, const std::any& arg = {});
  bool HasHandler(std::string_view name) const;

  // Calls a named handler after a delay in game seconds; runs on while inactive.
  void Invoke(std::string name, float delaySeconds);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Starts a routine hosted by this component; the first step runs at once.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

 protected:
  friend class Engine;
  friend class GameObject;
  friend class SceneLoader;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // Trigger contacts, called by the physics layer after each fixed step.
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

 private:
  GameObject* gameObject_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  std::size_t activeSlot_ = static_cast<std::size_t>(-1);
  // The engine's update pass (Update, LateUpdate, FixedUpdate) that last ran each hook: a
  // component re-enabled in a pass after its hook ran is appended and must not run again.
  std::uint64_t lastPass_[3] = {0, 0, 0};
  std::unordered_map<std::string, MessageHandler> handlers_;
};

}  // namespace hw
