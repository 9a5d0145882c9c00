#pragma once
// Routines: C++20 coroutines hosted by a component and resumed once per frame.
//   Routine Walk() { co_await WaitForSeconds(1); co_await NextFrame(); }
#include <coroutine>
#include <functional>
#include <memory>

namespace hw {

class Engine;
class Component;
class AsyncOperation;

struct RoutineState {
  bool done = false;
  bool stopped = false;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type {
    Engine* engine = nullptr;
    Component* host = nullptr;   // only valid while the routine is being resumed
    std::function<bool()> wait;  // resume once this answers true
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    auto h = h_;
    h_ = {};
    return h;
  }
  bool Valid() const { return static_cast<bool>(h_); }

  // co_await on a routine runs it as a child on the same host and waits for its end.
  struct ChildAwaiter {
    Routine* child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{this}; }

 private:
  Handle h_{};
};

// Base of the waits: await_suspend stores a readiness test in the promise.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

// Game-clock seconds; a zero wait still lasts one frame.
struct WaitForSeconds : WaitBase {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};
struct WaitForSecondsRealtime : WaitBase {
  double seconds;
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};
struct WaitFrames : WaitBase {
  int frames;
  explicit WaitFrames(int n) : frames(n < 1 ? 1 : n) {}
  void await_suspend(Routine::Handle h) const;
};
struct NextFrame : WaitFrames {
  NextFrame() : WaitFrames(1) {}
};
// GCC 12 destroys the temporaries of a co_await expression twice, so these waits own nothing
// while they are temporaries: the condition moves to the heap and then into the promise.
// Callers must not put owning temporaries (a lambda capturing a shared_ptr or a string, a
// returned shared_ptr) into the co_await expression itself; name them first.
struct WaitUntil : WaitBase {
  std::function<bool()>* condition;
  template <class F>
  explicit WaitUntil(F&& c) : condition(new std::function<bool()>(std::forward<F>(c))) {}
  void await_suspend(Routine::Handle h) const;
};
struct WaitWhile : WaitBase {
  std::function<bool()>* condition;
  template <class F>
  explicit WaitWhile(F&& c) : condition(new std::function<bool()>(std::forward<F>(c))) {}
  void await_suspend(Routine::Handle h) const;
};
// Pass a named operation: the routine keeps it alive until it completes.
struct WaitForAsync : WaitBase {
  AsyncOperation* op;
  explicit WaitForAsync(const std::shared_ptr<AsyncOperation>& o) : op(o.get()) {}
  void await_suspend(Routine::Handle h) const;
};

}  // namespace hw
