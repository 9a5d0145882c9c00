/*
 * Gives components their link to the engine and a table of named handlers. Enabling, delayed calls
 * and routines are forwarded to Engine, which holds the queues and lists; only the flags and
 * handlers_ live here. Delayed calls come back by name through CallHandler.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hw {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // Before Awake only the flag changes; the engine reads it when it brings the component live.
  if (awoken_ && !destroyed_) engine().SetComponentEnabled(*this, e);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::RegisterHandler(std::string name, MessageHandler handler) {
  handlers_[std::move(name)] = std::move(handler);
}

void Component::RegisterHandler(std::string name, std::function<void()> handler) {
  // Wrapped to drop the argument, so both overloads share one table and a later registration under
  // the same name replaces the earlier one.
  handlers_[std::move(name)] = [h = std::move(handler)](const std::any&) { h(); };
}

bool Component::CallHandler(std::string_view name, const std::any& arg) {
  auto it = handlers_.find(std::string(name));
  if (it == handlers_.end()) return false;
  auto fn = it->second;  // the handler may replace itself
  fn(arg);
  return true;
}

bool Component::HasHandler(std::string_view name) const { return handlers_.count(std::string(name)) > 0; }

void Component::Invoke(std::string name, float delaySeconds) {
  if (destroyed_) return;
  engine().AddInvoke(*this, std::move(name), delaySeconds);
}
void Component::CancelInvoke(std::string_view name) { engine().CancelInvoke(*this, name); }
void Component::CancelInvoke() { engine().CancelInvokes(*this); }
bool Component::IsInvoking(std::string_view name) const { return engine().IsInvoking(*this, name); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Only the object's active state counts: a disabled component on an active object may still host
  // routines.
  if (destroyed_ || !gameObject_->activeInHierarchy()) {
    log::Warn("[Component].[StartCoroutine]: host ", gameObject_->name(), " is inactive");
    return {};
  }
  return engine().StartRoutine(*this, std::move(routine));
}
void Component::StopCoroutine(const RoutineHandle& handle) { engine().StopRoutine(handle); }
void Component::StopAllCoroutines() { engine().StopRoutines(*this); }

}  // namespace hw
