/*
 * Finds out who entered a trigger by looking for interfaces on the collider's object, and runs the
 * speed tweens for father and child. The tweens outlive the call that starts them, so their
 * callbacks hold handles and look the controller up again at each use.
 */
#include "run/trigger/TriggerUtil.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "run/trigger/IChildTriggerControl.h"
#include "run/trigger/IFatherTriggerControl.h"
#include "run/trigger/ILevelFather.h"

namespace hw {

namespace {
// The interfaces offer no handle themselves, so it is taken through the Component base by a
// cross-cast. An implementer that is not a Component yields an empty handle, and the tween then
// gets no target.
template <class T>
Handle<T> HandleOf(T& target) {
  auto* component = dynamic_cast<Component*>(&target);
  return component ? component->GetHandle<T>() : Handle<T>{};
}
}  // namespace

IFatherTriggerControl* TriggerUtil::FatherControlOf(const Collider2D& other) {
  return other.gameObject().GetComponent<IFatherTriggerControl>();
}

bool TriggerUtil::IsFatherObject(const Collider2D& other) {
  return other.gameObject().GetComponent<ILevelFather>() != nullptr;
}

IChildTriggerControl* TriggerUtil::ChildOf(const Collider2D& other) {
  return other.gameObject().GetComponent<IChildTriggerControl>();
}

bool TriggerUtil::InLayerMask(unsigned mask, const GameObject& object) {
  // The range is tested before the shift because shifting a 32-bit value by 32 or more is
  // undefined. With mask 40, layer 5 passes (40 >> 5 is 1) and layer 4 does not (40 >> 4 is 2).
  int layer = object.layer();
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

void TriggerUtil::TweenFatherSpeed(Engine& engine, IFatherTriggerControl& father, float startSpeed, float endSpeed,
                                   float duration, Ease ease) {
  // Applied at once, so the speed does not wait for the tween's first step.
  father.SetSpeed(startSpeed);
  Handle<IFatherTriggerControl> target = HandleOf(father);
  auto tween = Tweens::To(
      engine,
      [target, startSpeed] {
        IFatherTriggerControl* f = target.Get();
        return f ? f->CurrentSpeed() : startSpeed;
      },
      [target](const float& v) {
        if (IFatherTriggerControl* f = target.Get()) f->SetSpeed(v);
      },
      endSpeed, duration);
  tween->SetFrom(startSpeed);
  tween->SetEase(ease);
  if (target) tween->SetTarget(target);
}

void TriggerUtil::TweenChildSpeed(Engine& engine, IChildTriggerControl& child, float startSpeed, float endSpeed,
                                  float duration, Ease ease, DirectEnum direct) {
  child.SetSpeed(startSpeed);
  child.SetMoveDirect(direct);
  Handle<IChildTriggerControl> target = HandleOf(child);
  auto tween = Tweens::To(
      engine,
      [target, startSpeed] {
        IChildTriggerControl* c = target.Get();
        return c ? c->GetSpeed() : startSpeed;
      },
      [target](const float& v) {
        if (IChildTriggerControl* c = target.Get()) c->SetSpeed(v);
      },
      endSpeed, duration);
  tween->SetFrom(startSpeed);
  tween->SetEase(ease);
  // The forced direction lasts as long as the tween and is released here, on completion, if the
  // child still exists.
  tween->OnComplete([target] {
    if (IChildTriggerControl* c = target.Get()) c->SetMoveDirect(DirectEnum::None);
  });
  if (target) tween->SetTarget(target);
}

void TriggerUtil::SendSceneEvent(const std::vector<Handle<GameObject>>& targets,
                                 const std::vector<std::string>& messages) {
  // Stops at the shorter list: three targets with two messages send two. An empty target is
  // skipped without shifting the pairs after it.
  for (std::size_t i = 0; i < targets.size() && i < messages.size(); ++i)
    if (GameObject* target = targets[i].Get()) target->SendMessage(messages[i]);
}

}  // namespace hw
