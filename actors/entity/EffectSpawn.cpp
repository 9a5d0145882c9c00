/*
 * Shows pooled effect objects on request and switches a target component on and off in a rhythm.
 * An effect moves from activeEffect to effectFreeStack when its time is up or the spawner is
 * enabled again, and the next request takes it from there before a new one is instantiated.
 */
#include "actors/entity/EffectSpawn.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hw {

void EffectSpawn::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<EffectSpawn>("EffectSpawn")
      .Field("effectDuration", &EffectSpawn::effectDuration)
      .Field("effectPrefab", &EffectSpawn::effectPrefab);
  registry.Register<BlinkRenderer>("BlinkRenderer")
      .Field("interval", &BlinkRenderer::interval)
      .Field("disableInterval", &BlinkRenderer::disableInterval)
      .Field("target", &BlinkRenderer::target);
}

void EffectSpawn::Awake() {
  RegisterHandler("OnCreateEffect", [this] { OnCreateEffect(); });
}

void EffectSpawn::OnCreateEffect() {
  if (effectPrefab.empty() || !gameObject().activeInHierarchy()) return;
  GameObject* effect = nullptr;
  // Pooled objects may have been destroyed meanwhile; their dead handles are dropped until a live
  // one turns up.
  while (!effect && !effectFreeStack.empty()) {
    effect = effectFreeStack.back().Get();
    effectFreeStack.pop_back();
  }
  if (effect) {
    effect->SetActive(true);
  } else {
    if (!engine().HasPrefab(effectPrefab)) return;
    InstantiateParams params;
    params.parent = &transform();
    effect = engine().Instantiate(effectPrefab, params);
    if (!effect) return;
  }
  activeEffect.emplace_back(effect->GetHandle(), engine().time().time());
}

void EffectSpawn::Update() {
  const double now = engine().time().time();
  // With a duration of 1 and effects started at 0 and 0.6, nothing is hidden at 1.2; both go just
  // after 1.6.
  while (!activeEffect.empty() && now - activeEffect.back().second > effectDuration) {
    Handle<GameObject> effect = activeEffect.back().first;
    activeEffect.pop_back();
    if (GameObject* g = effect.Get()) {
      g->SetActive(false);
      effectFreeStack.push_back(effect);
    }
  }
}

// Update does not run while disabled, so effects left over from before are put back here.
void EffectSpawn::OnEnable() {
  for (auto& [effect, started] : activeEffect)
    if (GameObject* g = effect.Get()) {
      g->SetActive(false);
      effectFreeStack.push_back(effect);
    }
  activeEffect.clear();
}

void BlinkRenderer::OnEnable() {
  curTime = interval;
  if (Component* r = target.Get()) r->SetEnabled(false);
}

void BlinkRenderer::Update() {
  curTime -= engine().time().deltaTime();
  if (curTime > 0) return;
  Component* r = target.Get();
  if (!r) return;
  r->SetEnabled(!r->enabled());
  // The wait follows the state just set, and time overrun in the last frame is not carried over.
  curTime = r->enabled() ? interval : disableInterval;
}

}  // namespace hw
