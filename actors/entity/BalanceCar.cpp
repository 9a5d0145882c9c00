/*
 * Adds a timed sprint to the common car. Start picks a random first moment, Update starts a sprint
 * when the moment has passed and the car is in its normal state, and a timer ends it through
 * StopSprint. The rider's animator follows each step where one is set.
 */
#include "actors/entity/BalanceCar.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/timer/ITimer.h"
#include "run/difficulty/GameEventConfig.h"
#include "run/world/GameWorld.h"

namespace hw {

void BalanceCarBoyAnimator::StartSprint() { SetBool("IsSprinting", true); }
void BalanceCarBoyAnimator::StopSprint() { SetBool("IsSprinting", false); }
void BalanceCarBoyAnimator::Knock() { SetTrigger("KnockTrigger"); }

void BalanceCar::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<BalanceCarBoyAnimator>("BalanceCarBoyAnimator").Field("animator", &BalanceCarBoyAnimator::animator);
  AddFields(registry.Register<BalanceCar>("BalanceCar"))
      .Field("sprintSpeed", &BalanceCar::sprintSpeed)
      .Field("sprintInterval", &BalanceCar::sprintInterval)
      .Field("sprintDuration", &BalanceCar::sprintDuration)
      .Field("carBoyAnimator", &BalanceCar::carBoyAnimator);
}

// With duration 1, reference 6.5 and closing speed 5 the sprint lasts 1.3, which covers the same
// 6.5 of relative ground. The negated test also catches NaN.
float BalanceCar::SprintLength(float duration, float reference, float closing) {
  if (!(closing > 0)) return duration;
  return duration * reference / closing;
}

// Speed level 5 with 10 spits gives 5 x 0.7 / 10 + 0.3 = 0.65, so an interval of 4 becomes 2.6.
float BalanceCar::LeftwardIntervalFactor(int speedLevel, int spitCount) {
  if (spitCount <= 0) return 1;
  return static_cast<float>(speedLevel) * 0.7f / static_cast<float>(spitCount) + 0.3f;
}

void BalanceCar::Start() {
  CommonCar::Start();
  if (!carBoyAnimator.Get()) log::Warn("[BalanceCar]: \"", gameObject().name(), "\" has no carBoyAnimator");
  isSprint = false;
  float interval = sprintInterval;
  if (moveDirect() == DirectEnum::Left) {
    const GameWorld* world = game.Get();
    const GameEventConfig* config = kindCollaborators().eventConfig.get();
    interval *=
        LeftwardIntervalFactor(world ? world->speedLevel() : 0, config ? static_cast<int>(config->spitlist.size()) : 0);
  }
  sprintTime = now() + engine().random().Range(0.0f, interval);
}

void BalanceCar::Update() {
  CommonCar::Update();
  if (!(sprintTime < now())) return;
  if (carType() != CarType::BalanceCar && carType() != CarType::BalanceCar2) return;
  // The next moment is set before the state check, so a car that is not in its normal state misses
  // this sprint instead of delaying it.
  sprintTime += sprintInterval;
  if (carState != CarState::Normal) return;
  StartSprint();
}

void BalanceCar::StartSprint() {
  isSprint = true;
  SetSpeed(sprintSpeed);
  if (auto* rider = carBoyAnimator.Get()) rider->StartSprint();
  float reference, closing;
  if (moveDirect() == DirectEnum::Left) {
    reference = sprintSpeed + 2;
    closing = fatherSpeed() + curSpeed();
  } else {
    reference = sprintSpeed - 1.5f;
    closing = curSpeed() - fatherSpeed();
  }
  // A long sprint can outlast the interval, and its old timer would then cut the new sprint short.
  if (sprintTimer_) sprintTimer_->Cancel();
  sprintTimer_ = AttachTimer(SprintLength(sprintDuration, reference, closing), [this] { StopSprint(); });
}

void BalanceCar::StopSprint() {
  // A kicked-off car must keep its state, which the next line would set back to Normal.
  if (carState == CarState::KickOff || !isSprint) return;
  carState = CarState::Normal;
  isSprint = false;
  SetSpeed(defaultSpeed);
  if (auto* rider = carBoyAnimator.Get()) rider->StopSprint();
}

void BalanceCar::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  // Tested before the base call, so a car already kicked off is not destroyed or knocked again.
  if (carState == CarState::KickOff) return;
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (hasDeathAnim)
    if (auto* rider = carBoyAnimator.Get()) rider->Knock();
}

}  // namespace hw
