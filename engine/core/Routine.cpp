/*
 * Turns each co_await into a readiness test stored in the promise's wait, and manages who owns a
 * coroutine frame. The waits sample the engine's clock or frame count as they suspend, and the
 * test compares later values with that sample. The clock and frame waits use the promise's engine
 * unchecked, so it must be set before the body first runs.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hw {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing the current exception lets the typed handler read its text. Once it is logged,
    // the coroutine goes on to its final suspend point.
    throw;
  } catch (const std::exception& e) {
    log::Error("[Routine]: uncaught exception: ", e.what());
  } catch (...) {
    log::Error("[Routine]: uncaught exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far is destroyed first, and o is emptied below so that just one Routine
    // destroys the new frame.
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
  auto& p = parent.promise();
  if (!p.engine || !p.host) return;  // resumes next frame without the child
  RoutineHandle child = p.engine->StartRoutine(*p.host, std::move(*this->child));
  // The test holds a weak reference: a child whose state is gone counts as ended, so the parent is
  // not left waiting for it.
  p.wait = [w = child.state()] {
    auto s = w.lock();
    return !s || s->done || s->stopped;
  };
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Engine* e = h.promise().engine;
  double until = e->time().time() + seconds;
  auto frame = e->time().frameCount();
  // The 1e-9 slack accepts a clock that rounding leaves just short of until, as when ten steps of
  // 0.1 add up to slightly under 1.0.
  h.promise().wait = [e, until, frame] { return e->time().frameCount() > frame && e->time().time() + 1e-9 >= until; };
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Engine* e = h.promise().engine;
  double until = e->time().realtimeSinceStartup() + seconds;
  auto frame = e->time().frameCount();
  h.promise().wait = [e, until, frame] {
    return e->time().frameCount() > frame && e->time().realtimeSinceStartup() + 1e-9 >= until;
  };
}

void WaitFrames::await_suspend(Routine::Handle h) const {
  Engine* e = h.promise().engine;
  auto target = e->time().frameCount() + frames;
  h.promise().wait = [e, target] { return e->time().frameCount() >= target; };
}

namespace {
// Every wait lasts at least until the next frame, so a routine never spins within one frame.
void SetWait(Routine::Handle h, std::function<bool()> ready) {
  Engine* e = h.promise().engine;
  auto frame = e->time().frameCount();
  h.promise().wait = [e, frame, r = std::move(ready)] { return e->time().frameCount() > frame && r(); };
}
}  // namespace

void WaitUntil::await_suspend(Routine::Handle h) const {
  // Takes over the heap condition and frees it on return, so a wait object can be suspended on
  // just once.
  std::unique_ptr<std::function<bool()>> c(condition);
  SetWait(h, std::move(*c));
}

void WaitWhile::await_suspend(Routine::Handle h) const {
  std::unique_ptr<std::function<bool()>> c(condition);
  SetWait(h, [f = std::move(*c)] { return !f(); });
}

void WaitForAsync::await_suspend(Routine::Handle h) const {
  std::shared_ptr<AsyncOperation> keep = op ? op->weak_from_this().lock() : nullptr;
  AsyncOperation* raw = op;
  SetWait(h, [keep, raw] { return !raw || raw->isDone(); });
}

}  // namespace hw
