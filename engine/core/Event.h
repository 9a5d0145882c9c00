#pragma once
// Multicast events. Raising iterates over a snapshot, so listeners may subscribe,
// unsubscribe or destroy things during a raise; a listener removed mid-raise is not called.
#include <functional>
#include <memory>
#include <vector>

namespace hw {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  void Disconnect() {
    if (auto a = alive_.lock()) *a = false;
    alive_.reset();
  }
  bool Connected() const {
    auto a = alive_.lock();
    return a && *a;
  }

 private:
  std::weak_ptr<bool> alive_;
};

// Releases its connection when destroyed; held by subscribers as a member.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: implicit on purpose
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::move(o.c_)) { o.c_ = Connection(); }
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      c_.Disconnect();
      c_ = std::move(o.c_);
      o.c_ = Connection();
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { c_.Disconnect(); }
  void Disconnect() { c_.Disconnect(); }
  bool Connected() const { return c_.Connected(); }

 private:
  Connection c_;
};

// A bag of connections released together (a component's subscriptions).
class ConnectionBag {
 public:
  void Add(Connection c) { items_.emplace_back(std::move(c)); }
  ConnectionBag& operator+=(Connection c) {
    Add(std::move(c));
    return *this;
  }
  void Clear() { items_.clear(); }
  std::size_t Size() const { return items_.size(); }

 private:
  std::vector<ScopedConnection> items_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Connection Subscribe(Handler h) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(h);
    slot->alive = std::make_shared<bool>(true);
    Connection c(slot->alive);
    Compact();
    slots_.push_back(std::move(slot));
    return c;
  }

  void Raise(Args... args) const {
    auto snapshot = slots_;
    for (auto& s : snapshot) {
      if (*s->alive) s->fn(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (auto& s : slots_) n += *s->alive ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& s : slots_) *s->alive = false;
    slots_.clear();
  }

 private:
  struct Slot {
    Handler fn;
    std::shared_ptr<bool> alive;
  };
  void Compact() {
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !*s->alive; });
  }
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace hw
