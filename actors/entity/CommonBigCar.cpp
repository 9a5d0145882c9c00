/*
 * Gives a road car the behaviour of a big-car opponent. The battle calls CatchBigCar to hold it,
 * KickBigCar for each kick that doesn't end the fight, and FightFinish with the result. In
 * between, Update raises timeScale_ while kicks fail to come, which makes the battle's clock run
 * faster. SetConfrontVigour places the car during the tug of war, and createBottleCapObjects
 * scatters its reward.
 */
#include "actors/entity/CommonBigCar.h"

#include <cmath>

#include "actors/child/IChildGameControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/factory/PrefabPool.h"
#include "run/level/IGameModeMgr.h"

namespace hw {

void CommonBigCarAnimation::Fire(const std::string& trigger) {
  // An empty trigger name means that this car has no such animation.
  if (trigger.empty()) return;
  Animator* a = animator.Get();
  if (!a) a = GetComponent<Animator>();
  if (a) a->SetTrigger(trigger);
}

void CommonBigCar::Register() {
  ComponentRegistry::Instance()
      .Register<CommonBigCarAnimation>("CommonBigCarAnimation")
      .Field("animator", &CommonBigCarAnimation::animator)
      .Field("hitTrigger", &CommonBigCarAnimation::hitTrigger)
      .Field("kickFlyTrigger", &CommonBigCarAnimation::kickFlyTrigger);
  AddFields(ComponentRegistry::Instance().Register<CommonBigCar>("CommonBigCar"))
      .Field("timeout", &CommonBigCar::timeoutSeconds)
      .Field("kickCount", &CommonBigCar::kickCountValue)
      .Field("carAnimation", &CommonBigCar::carAnimation)
      .Field("confrontEffect", &CommonBigCar::confrontEffect)
      .Field("hitRange", &CommonBigCar::hitRangeBox)
      .Field("hitProtectTime", &CommonBigCar::hitProtectTime)
      .Field("hitTimeoutTimeScale", &CommonBigCar::hitTimeoutTimeScale)
      .Field("defaultKickSound", &CommonBigCar::defaultKickSound)
      .Field("specialtKickSound", &CommonBigCar::specialtKickSound)
      .Field("bigCarBeHitSound", &CommonBigCar::bigCarBeHitSound);
}

void CommonBigCar::InitDP(Container& container) {
  CommonCar::InitDP(container);
  SetDirectoryMgr(container.TryResolve<IDirectoryMgr>());
}

void CommonBigCar::Start() {
  CommonCar::Start();
  // A kick count below 1 would be won at the first settlement, and a timeout of 0 lost at once, so
  // both values are replaced together. The negated test also catches a NaN timeout.
  if (kickCountValue < 1 || !(timeoutSeconds > 0)) {
    log::Warn("[CommonBigCar]: template '", gameObject().name(), "' has kickCount ", kickCountValue, " and timeout ",
              timeoutSeconds, "; fought with ", kFallbackKickCount, " kicks in ", kFallbackTimeout, " s");
    kickCountValue = kFallbackKickCount;
    timeoutSeconds = kFallbackTimeout;
  }
}

BoxCollider2D* CommonBigCar::hitRange() const {
  if (BoxCollider2D* box = hitRangeBox.Get()) return box;
  return GetComponent<BoxCollider2D>();
}

void CommonBigCar::Update() {
  CommonCar::Update();
  // The clock only speeds up while the car is held in the fight; before that it stays 1, so
  // the drive in never leaks into the first fight frame.
  if (!caught_) return;
  auto now = static_cast<float>(engine().time().time());
  // The factor compounds with every frame past hitProtectTime: at 1.1, three such frames give
  // 1.331. A kick renews lastHitTimestamp, and the next Update puts the scale back to 1.
  if (now - lastHitTimestamp > hitProtectTime)
    timeScale_ *= hitTimeoutTimeScale;
  else
    timeScale_ = 1;
}

void CommonBigCar::SetEffectActive(bool active) {
  if (GameObject* fx = confrontEffect.Get())
    if (fx->activeSelf() != active) fx->SetActive(active);
}

void CommonBigCar::CatchBigCar() {
  caught_ = true;
  timeScale_ = 1;
  // Counts the catch as a hit, so the child has the full hitProtectTime before the clock speeds
  // up.
  lastHitTimestamp = static_cast<float>(engine().time().time());
  SetSpeed(0);
  SetEffectActive(true);
}

void CommonBigCar::KickBigCar() {
  if (CommonBigCarAnimation* anim = carAnimation.Get()) anim->Hit();
  lastHitTimestamp = static_cast<float>(engine().time().time());
  SetEffectActive(true);
  // The two sounds are rolled separately: 80 or more picks the special kick over the default one,
  // and a second roll of 34 or less adds the car's own sound, so one kick can play both.
  PostSound(random_.Range(0, 100) >= 80 ? specialtKickSound : defaultKickSound);
  if (random_.Range(0, 100) <= 34) PostSound(bigCarBeHitSound);
}

void CommonBigCar::FightFinish(IChildGameControl* child, bool victory) {
  SetEffectActive(false);
  // Releasing the car stops Update from touching the time scale, which then stays at 1.
  caught_ = false;
  timeScale_ = 1;
  if (!victory) {
    // A car that won drives on at its default speed, since CatchBigCar had stopped it.
    SetSpeed(defaultSpeed);
    return;
  }
  // Beaten: the common hit with its caps and destroyed event.
  Hit(child, false, true);
  if (CommonBigCarAnimation* anim = carAnimation.Get()) anim->KickFly();
  if (!directoryMgr_) return;
  // Only these three types unlock a directory entry when beaten; others end here without one.
  switch (carType()) {
    case CarType::ElectictTruck:
      directoryMgr_->unlockNewDirectory(DirectoryEnum::BigCarElectictTruck);
      break;
    case CarType::RoadRoller:
      directoryMgr_->unlockNewDirectory(DirectoryEnum::BigCarRoadRoller);
      break;
    case CarType::WildBoar:
      directoryMgr_->unlockNewDirectory(DirectoryEnum::BigCarPigKing);
      break;
    default:
      break;
  }
}

void CommonBigCar::SetConfrontVigour(float vigour, float coordX) {
  if (GameObject* fx = confrontEffect.Get()) {
    // The effect grows only for a positive vigour: 0.5 gives scale 2, while 0 or less gives 1. The
    // battle passes the child's vigour negated, so it swells while the car is pushing harder.
    float v = vigour > 0 ? 2 * vigour + 1 : 1;
    fx->transform().SetLocalScale({v, v, 1});
  }
  Vec3 p = transform().position();
  transform().SetPosition({coordX, p.y, p.z});
}

// Explosions can't destroy a big car, and nothing passes this check outside Normal mode. Without a
// mode manager the decision falls to CommonCar.
bool CommonBigCar::CanDestory(bool hasBoom) {
  if (hasBoom) return false;
  if (gameModeMgr && gameModeMgr->GetCurrencyGameMode() != GameModeEnum::Normal) return false;
  return CommonCar::CanDestory(false);
}

void CommonBigCar::createBottleCapObjects(float extra) {
  PrefabPool* pool = prefabPool.Get();
  if (!pool) return;
  float half = 0;
  // Half the box's width in world units; fabs keeps it positive when the car is mirrored by a
  // negative scale. Size 4 at scale -1 gives 2.
  if (auto* box = GetComponent<BoxCollider2D>()) half = std::fabs(box->size.x * transform().lossyScale().x) * 0.5f;
  // Caps burst from its rear, the side away from where it faces.
  float rear = moveDirect() == DirectEnum::Right ? -half : half;
  const float x = transform().position().x + rear;
  // Compared as floats, so a fractional extra rounds the count up: worth 3 and extra 0.5 give 4
  // caps. A cap that the pool can't supply is skipped, not retried.
  for (int i = 0; static_cast<float>(i) < static_cast<float>(worth()) + extra; ++i) {
    GameObject* cap = pool->creatBottleCap(carType());
    if (!cap) continue;
    cap->SetActive(true);
    cap->transform().SetPosition({x + random_.Range(-1.0f, 1.0f), coinPosY, 0});
  }
}

}  // namespace hw
