/*
 * Reacts to buff events by switching the child's shadow tail and telling his state control to add
 * or reduce speed. Awake builds the handler map and gives the handlers this component as their
 * environment, and OnEnable connects the manager's events to Show, which looks the type up and
 * calls its handler. The manager may come from the document, from the resolved status or from the
 * same object, and must be known by OnEnable, since a missing one means no subscriptions.
 */
#include "actors/child/BuffShowDispose.h"

#include "actors/child/ChildStateControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/entity/ShowShadowTail.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/buff/BuffManager.h"

namespace hw {

void ShadowTailEffectDispose::onActive() {
  // env is null until Init has run, so a handler used before that does nothing.
  if (!env) return;
  if (ShowShadowTail* tail = env->tail()) tail->SetEnabled(true);
  if (ChildStateControl* state = env->stateControl()) state->AddSpeed();
}

void ShadowTailEffectDispose::onDeactive() {
  if (!env) return;
  if (ShowShadowTail* tail = env->tail()) tail->SetEnabled(false);
  if (ChildStateControl* state = env->stateControl()) state->ReduceSpeed();
}

void BuffShowDispose::Register() {
  ComponentRegistry::Instance()
      .Register<BuffShowDispose>("BuffShowDispose")
      .Field("buffMgr", &BuffShowDispose::buffMgr)
      .Field("_tail", &BuffShowDispose::_tail)
      .Field("_stateControl", &BuffShowDispose::_stateControl)
      .Field("_tailCountObj", &BuffShowDispose::_tailCountObj);
}

void BuffShowDispose::Awake() {
  auto tail = std::make_shared<ShadowTailEffectDispose>();
  for (BuffEffectType type : {BuffEffectType::AddSpeed, BuffEffectType::TailShadowEffect, BuffEffectType::SprintByCart})
    buffShowDisposeMap[type] = tail;
  // One handler sits under three keys, so it gets Init three times with the same pointer.
  for (auto& [type, handler] : buffShowDisposeMap) handler->Init(this);
}

void BuffShowDispose::InitDP(Container& container) {
  if (auto status = container.TryResolve<ChildStatus>()) SetStatus(HandleOf(status));
}

void BuffShowDispose::SetStatus(Handle<ChildStatus> status) {
  // A status whose manager is not live leaves buffMgr as it was, so an editor value is not
  // replaced by an empty handle.
  if (const ChildStatus* s = status.Get(); s && s->buffManager.Get()) buffMgr = s->buffManager;
}

ChildStateControl* BuffShowDispose::stateControl() const { return _stateControl.Get(); }

ShowShadowTail* BuffShowDispose::tail() const { return _tail.Get(); }

void BuffShowDispose::OnEnable() {
  if (!buffMgr.Get())
    if (auto* own = GetComponent<BuffManager>()) buffMgr = own->GetHandle<BuffManager>();
  BuffManager* mgr = buffMgr.Get();
  if (!mgr) return;
  // The callbacks capture this, so OnDisable has to drop them; enabling again subscribes afresh.
  events_ += mgr->onAddBuffShowDispose.Subscribe([this](BuffEffectType t) { Show(t, true); });
  events_ += mgr->onRemoveBuffShowDispose.Subscribe([this](BuffEffectType t) { Show(t, false); });
  events_ += mgr->onBuffEffectReactive.Subscribe([this](BuffEffectType t) { Show(t, true); });
}

void BuffShowDispose::OnDisable() { events_.Clear(); }

void BuffShowDispose::Show(BuffEffectType type, bool active) {
  auto it = buffShowDisposeMap.find(type);
  // A buff type without a handler has nothing to show and is ignored.
  if (it == buffShowDisposeMap.end()) return;
  if (active)
    it->second->onActive();
  else
    it->second->onDeactive();
}

}  // namespace hw
