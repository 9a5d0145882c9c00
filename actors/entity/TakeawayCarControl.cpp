/*
 * Runs a scooter that either rides from Start or stands parked until an order sends it off. Wind
 * makes that choice and, for a parked one, arms a timer for the moment the father should arrive;
 * AccetpOrder tests his position again and re-arms the timer until it fits. The order clip then
 * reports back through three animator events, which set the starting speed, pull the scooter out
 * and slow it down. canDestory and carState decide along the way when a hit counts.
 */
#include "actors/entity/TakeawayCarControl.h"

#include <algorithm>

#include "actors/father/FatherTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/timer/ITimer.h"
#include "run/difficulty/GameEventConfig.h"
#include "run/event/IFatherGameControl.h"

namespace hw {

void TakeawayCarAnimationStatus::Awake() {
  KindAnimator::Awake();
  RegisterHandler("OnStartMove", [this] { onStartMoveEvent.Raise(); });
  RegisterHandler("OnSpeedup", [this] { onSpeedupEvent.Raise(); });
  RegisterHandler("OnSpeeddown", [this] { onSpeeddownEvent.Raise(); });
  Wait();
}

void TakeawayCarControl::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<TakeawayCarAnimationStatus>("TakeawayCarAnimationStatus")
      .Field("animator", &TakeawayCarAnimationStatus::animator)
      .Field("moveLayerInfo", &TakeawayCarAnimationStatus::moveLayerInfo)
      .Field("waitLayerInfo", &TakeawayCarAnimationStatus::waitLayerInfo)
      .Field("hasWait", &TakeawayCarAnimationStatus::hasWait);
  AddFields(registry.Register<TakeawayCarControl>("TakeawayCarControl"))
      .Field("startSpeed", &TakeawayCarControl::startSpeed)
      .Field("jumpSpeed", &TakeawayCarControl::jumpSpeed)
      .Field("runSpeed", &TakeawayCarControl::runSpeed)
      .Field("normalRunSpeed", &TakeawayCarControl::normalRunSpeed)
      .Field("jumpInterval", &TakeawayCarControl::jumpInterval)
      .Field("downInterval", &TakeawayCarControl::downInterval)
      .Field("changeLaneFixYOffset", &TakeawayCarControl::changeLaneFixYOffset)
      .Field("changeLaneInterval", &TakeawayCarControl::changeLaneInterval)
      .Field("animationStatus", &TakeawayCarControl::animationStatus);
}

void TakeawayCarControl::Awake() {
  CommonCar::Awake();
  TakeawayCarAnimationStatus* status = animationStatus.Get();
  if (!status) {
    log::Warn("[TakeawayCarControl]: \"", gameObject().name(), "\" has no animationStatus");
    return;
  }
  events_ += status->onStartMoveEvent.Subscribe([this] { OnStartMoveCB(); });
  events_ += status->onSpeedupEvent.Subscribe([this] { OnSpeedupCB(); });
  events_ += status->onSpeeddownEvent.Subscribe([this] { OnSpeeddownCB(); });
}

void TakeawayCarControl::Start() {
  CommonCar::Start();
  canDestory = false;
  Wind();
}

// Rides at once without the static flag, with the event behind, or with no living father;
// otherwise picks a side and a distance and waits. A riding scooter jumps by changeLaneFixYOffset,
// the same offset OnSpeedupCB tweens for a parked one.
void TakeawayCarControl::Wind() {
  const IFatherGameControl* dad = father.Get();
  const bool alive = dad && dad->IsAlive();
  TakeawayCarAnimationStatus* status = animationStatus.Get();
  if (!hasStatic() || vectorEvent() == VectorEvent::Behind || !alive) {
    carState = CarState::Normal;
    Vec3 p = transform().position();
    p.y += changeLaneFixYOffset;
    transform().SetPosition(p);
    SetSpeed(runSpeed);
    if (status) {
      status->Sprint();
      status->Move();
    }
    SetSpeed(normalRunSpeed);
    return;
  }
  static const GameEventConfig kDefaults;
  const GameEventConfig* config = kindCollaborators().eventConfig.get();
  const GameEventConfig& c = config ? *config : kDefaults;
  Random& random = engine().random();
  const int draw = random.Range(0, 10000);
  float d;
  // A leftCarRate of 0.3 accepts draws up to 3000. The scooter then heads right and is mirrored,
  // and the left safe distance applies.
  if (c.leftCarRate * 10000 >= static_cast<float>(draw)) {
    targetMoveDirect = DirectEnum::Right;
    Vec3 s = transform().localScale();
    s.x = -s.x;
    transform().SetLocalScale(s);
    d = c.takeawayFatherLeftSafeDistance;
  } else {
    targetMoveDirect = DirectEnum::Left;
    d = c.takeawayFatherRightSafeDistance;
  }
  const float w = halfScreenWidth();
  // The safe distance is a minimum: 6 with a half screen of 10 becomes a draw between 6 and 10,
  // while 12 stays 12.
  if (d < w) d = random.Range(d, w);
  const float x = transform().position().x;
  // The father position to wait for: with the scooter at 50 and d at 12, 62 when it heads right
  // (he has passed it) and 38 when it heads left.
  targetX = targetMoveDirect == DirectEnum::Right ? x + d : x - d;
  // Without a config the scooter is not parked for good; with one, returning here leaves no timer
  // armed.
  if (config && random.Range(0.0f, 1.0f) <= c.takeawayIdleRate) {
    staysParked = true;
    return;
  }
  const float speed = fatherSpeed();
  // A standing father would never arrive: ask again shortly instead of dividing by 0.
  ArmOrder(speed > 0 ? std::max((targetX - fatherX()) / speed, 0.0f) : kOrderRetry);
}

// Cancels the pending timer first, so at most one order attempt is waiting.
void TakeawayCarControl::ArmOrder(float seconds) {
  if (acceptOrderTimer) acceptOrderTimer->Cancel();
  acceptOrderTimer = AttachTimer(seconds, [this] { AccetpOrder(); });
}

// The timer was set from the father's speed at Start, so his real position is tested again. With a
// scooter at 50 and a safe distance of 10, one heading right waits until he is at about 59.8, and
// one heading left waits while he is beyond 42.
void TakeawayCarControl::AccetpOrder() {
  static const GameEventConfig kDefaults;
  const GameEventConfig* config = kindCollaborators().eventConfig.get();
  const GameEventConfig& c = config ? *config : kDefaults;
  const float x = transform().position().x;
  const float fx = fatherX();
  const bool wait = fatherAction() == FatherActionEnum::Spit ||
                    (targetMoveDirect == DirectEnum::Right && fx - c.takeawayFatherLeftSafeDistance - x < -0.2f) ||
                    (targetMoveDirect == DirectEnum::Left && x - fx - c.takeawayFatherRightSafeDistance < -2);
  if (wait) {
    ArmOrder(kOrderRetry);
    return;
  }
  acceptOrderTimer.reset();
  if (TakeawayCarAnimationStatus* status = animationStatus.Get()) status->Order();
}

void TakeawayCarControl::OnStartMoveCB() { SetSpeed(startSpeed); }

// The speed climbs to jumpSpeed while the scooter slides into its lane, and from here on a kick
// counts. The tween callbacks go through a handle, so they do nothing once it no longer finds the
// scooter.
void TakeawayCarControl::OnSpeedupCB() {
  TakeawayCarAnimationStatus* status = animationStatus.Get();
  if (status) status->Move();
  Handle<TakeawayCarControl> self = GetHandle<TakeawayCarControl>();
  auto speedTween = Tweens::To(
      engine(), [self] { return self.Get() ? self.Get()->speed() : 0.0f; },
      [self](const float& v) {
        if (TakeawayCarControl* car = self.Get()) car->SetSpeed(v);
      },
      jumpSpeed, jumpInterval);
  speedTween->SetEase(Ease::OutCirc).SetTarget(gameObject().GetHandle());
  canDestory = true;
  // The direction's number serves as the x scale, replacing any mirroring done in Wind.
  const float facing = static_cast<float>(moveDirect());
  Tweens::Scale(transform(), Vec3{facing, 1, 1}, changeLaneInterval);
  // Only Hide turns into Normal, so a hit during the slide keeps its KickOff.
  Tweens::MoveY(transform(), transform().position().y + changeLaneFixYOffset, changeLaneInterval)->OnComplete([self] {
    if (TakeawayCarControl* car = self.Get(); car && car->carState == CarState::Hide) car->carState = CarState::Normal;
  });
}

void TakeawayCarControl::OnSpeeddownCB() {
  Handle<TakeawayCarControl> self = GetHandle<TakeawayCarControl>();
  Tweens::To(
      engine(), [self] { return self.Get() ? self.Get()->speed() : 0.0f; },
      [self](const float& v) {
        if (TakeawayCarControl* car = self.Get()) car->SetSpeed(v);
      },
      runSpeed, downInterval)
      ->SetEase(Ease::OutCirc)
      .SetTarget(gameObject().GetHandle());
}

// Widens the base rule for a scooter still in Hide: a bomb takes it at any time, a kick only once
// OnSpeedupCB has set canDestory.
bool TakeawayCarControl::CanDestory(bool hasBoom) {
  if (CommonCar::CanDestory(hasBoom)) return true;
  return carState == CarState::Hide && (hasBoom || canDestory);
}

void TakeawayCarControl::playWariningVoice() {
  if (carState == CarState::Normal) CommonCar::playWariningVoice();
}

void TakeawayCarControl::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  if (carState == CarState::KickOff) return;
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (TakeawayCarAnimationStatus* status = animationStatus.Get()) status->Hit();
  KillTweens();
}

void TakeawayCarControl::OnDisable() { SetSpeed(defaultSpeed); }

}  // namespace hw
