#pragma once
// Weak handle to a scene object or component (or an interface of one): reads as absent once
// its target is destroyed, even while the memory is still held by an unwinding call.
#include <memory>
#include <type_traits>

namespace hw {

class Destroyable {
 public:
  virtual ~Destroyable() = default;
  bool IsDestroyed() const { return destroyed_; }

 protected:
  friend class Engine;
  friend class GameObject;
  bool destroyed_ = false;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}                                                 // NOLINT
  Handle(const std::shared_ptr<T>& p) : ptr_(p), flag_(FlagOf(p.get())) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : ptr_(o.Weak()), flag_(o.Flag()) {}  // NOLINT

  // The target, or nullptr when destroyed. Use within the current call only.
  T* Get() const {
    auto p = ptr_.lock();
    if (!p || (flag_ && flag_->IsDestroyed())) return nullptr;
    return p.get();
  }
  std::shared_ptr<T> Lock() const {
    auto p = ptr_.lock();
    if (!p || (flag_ && flag_->IsDestroyed())) return nullptr;
    return p;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    ptr_.reset();
    flag_ = nullptr;
  }
  const std::weak_ptr<T>& Weak() const { return ptr_; }
  const Destroyable* Flag() const { return flag_; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  static const Destroyable* FlagOf(T* p) {
    if constexpr (std::is_base_of_v<Destroyable, T>) {
      return p;
    } else if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const Destroyable*>(p);
    } else {
      return nullptr;
    }
  }
  std::weak_ptr<T> ptr_;
  const Destroyable* flag_ = nullptr;  // valid whenever ptr_ is alive: same object
};

// A handle to a resolved service or component; absent for nullptr.
template <class T>
Handle<T> HandleOf(const std::shared_ptr<T>& p) {
  return Handle<T>(p);
}

}  // namespace hw
