/*
 * Passes animation commands from a kind's logic to the animator, and copies layer settings to
 * whichever renderers are there. Awake fills the handles, and each animator call then goes through
 * Anim(), so a missing animator turns the call into a no-op.
 */
#include "actors/entity/KindAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

// A handle that is already set is kept; only empty ones are looked up. A subclass that overrides
// this must call it, or its empty handles stay empty.
void KindAnimator::Awake() {
  if (!animator.Get())
    if (auto* a = GetComponent<Animator>()) animator = a->GetHandle<Animator>();
  if (!meshRenderer.Get())
    if (auto* r = GetComponent<SpriteRenderer>()) meshRenderer = r->GetHandle<SpriteRenderer>();
  if (!skeletonRenderer.Get())
    if (auto* r = GetComponent<SkeletonRenderer>()) skeletonRenderer = r->GetHandle<SkeletonRenderer>();
}

// warned_ is mutable so that this const getter can limit the warning to one per component.
Animator* KindAnimator::Anim() const {
  Animator* a = animator.Get();
  if (!a && !warned_) {
    warned_ = true;
    log::Warn("[", typeName(), "]: no animator on \"", gameObject().name(), "\"; it plays nothing");
  }
  return a;
}

void KindAnimator::SetTrigger(std::string_view name) {
  if (Animator* a = Anim()) a->SetTrigger(name);
}

void KindAnimator::ResetTrigger(std::string_view name) {
  if (Animator* a = Anim()) a->ResetTrigger(name);
}

void KindAnimator::SetBool(std::string_view name, bool value) {
  if (Animator* a = Anim()) a->SetBool(name, value);
}

bool KindAnimator::GetBool(std::string_view name) const {
  const Animator* a = Anim();
  return a && a->GetBool(name);
}

void KindAnimator::Play(std::string_view state) {
  if (Animator* a = Anim()) a->Play(state);
}

void KindAnimator::SetLayer(const SortingLayerInfo& layer) {
  if (SpriteRenderer* r = meshRenderer.Get()) {
    r->sortingLayerName = layer.sortingLayer;
    r->sortingOrder = layer.sortingOrder;
  }
  if (SkeletonRenderer* r = skeletonRenderer.Get()) {
    r->sortingLayerName = layer.sortingLayer;
    r->sortingOrder = layer.sortingOrder;
  }
}

}  // namespace hw
