/*
 * Links a head and a tail through anotherPart so that kicks take them in order. Start subscribes
 * the tail to its head's onHeadKicked, destroyCar stamps kickTime and raises that event, and
 * CanDestory on the tail reads the head's state and stamp.
 */
#include "actors/entity/TractorCar.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

void TractorAnimator::StartFirstKick() { SetBool("FirstHit", true); }
void TractorAnimator::StopFirstKick() { SetBool("FirstHit", false); }
void TractorAnimator::Knock() { SetTrigger("KnockTrigger"); }

void TractorCar::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<TractorAnimator>("TractorAnimator").Field("animator", &TractorAnimator::animator);
  AddFields(registry.Register<TractorCar>("TractorCar"))
      .Field("part", &TractorCar::part)
      .Field("anotherPart", &TractorCar::anotherPart)
      .Field("tractorAnimator", &TractorCar::tractorAnimator);
}

void TractorCar::Start() {
  CommonCar::Start();
  kickTime = 0;
  if (part != TractorPart::Tail) return;
  TractorCar* head = anotherPart.Get();
  if (!head) {
    log::Warn("[TractorCar]: the tail \"", gameObject().name(), "\" has no head");
    return;
  }
  Handle<TractorAnimator> rider = tractorAnimator;
  headKicked_ = head->onHeadKicked.Subscribe([rider] {
    if (TractorAnimator* a = rider.Get()) a->StartFirstKick();
  });
}

// The tail yields to a kick only after the head: with the head in KickOff stamped 12.5 and the
// tail still at 0, it passes. A tail without a head can be kicked alone.
bool TractorCar::CanDestory(bool hasBoom) {
  if (carState == CarState::KickOff) return false;
  if (part == TractorPart::Head || hasBoom) return true;
  const TractorCar* head = anotherPart.Get();
  if (!head) return true;
  return head->carState == CarState::KickOff && head->kickTime != 0 && head->kickTime != kickTime;
}

void TractorCar::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  // Bombs leave the stamp alone, so a head taken by a bomb keeps 0 and does not open the tail to
  // kicks.
  if (!hasBoom) {
    kickTime = now();
    if (carState == CarState::KickOff) {
      kickTime = -1;
      return;
    }
  }
  if (part == TractorPart::Head) onHeadKicked.Raise();
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (hasDeathAnim)
    if (auto* rider = tractorAnimator.Get()) rider->Knock();
}

}  // namespace hw
