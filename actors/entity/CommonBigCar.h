#pragma once
// A big car (electric truck, road roller, wild boar): drives in from the front like any road
// entity until the child's cart crashes into it, then stands in the tug of war of the battle.
// Bombs never touch it; only the battle's kicks beat it.
#include <string>

#include "actors/entity/CommonCar.h"
#include "actors/entity/IBigCar.h"
#include "engine/core/Random.h"

namespace hw {

class Animator;
class BoxCollider2D;
class IDirectoryMgr;

// The big car's animator: the trigger names of its hit and its kick-off flight.
class CommonBigCarAnimation : public Component {
 public:
  Handle<Animator> animator;
  std::string hitTrigger;
  std::string kickFlyTrigger;

  void Hit() { Fire(hitTrigger); }
  void KickFly() { Fire(kickFlyTrigger); }

 private:
  void Fire(const std::string& trigger);
};

class CommonBigCar : public CommonCar, public IBigCar {
 public:
  // Used when a template's count or time cannot give a fight.
  static constexpr int kFallbackKickCount = 10;
  static constexpr float kFallbackTimeout = 10;

  // Editor values.
  float timeoutSeconds = 0;
  int kickCountValue = 0;
  Handle<CommonBigCarAnimation> carAnimation;
  Handle<GameObject> confrontEffect;
  Handle<BoxCollider2D> hitRangeBox;
  float hitProtectTime = 0;
  float hitTimeoutTimeScale = 1.004f;
  std::string defaultKickSound;
  std::string specialtKickSound;
  std::string bigCarBeHitSound;

  float lastHitTimestamp = 0;

  static void Register();
  void InitDP(Container& container) override;
  void SetDirectoryMgr(std::shared_ptr<IDirectoryMgr> mgr) { directoryMgr_ = std::move(mgr); }
  void SeedRandom(std::uint64_t seed) { random_.Seed(seed); }

  // ---- ISceneObject (both bases carry it)
  GameObject& gameObject() const override { return Component::gameObject(); }
  Transform& transform() const override { return Component::transform(); }

  // ---- IBigCar
  void CatchBigCar() override;
  void KickBigCar() override;
  void FightFinish(IChildGameControl* child, bool victory) override;
  void SetConfrontVigour(float vigour, float coordX) override;
  float timeout() const override { return timeoutSeconds; }
  float timeScale() const override { return timeScale_; }
  int kickCount() const override { return kickCountValue; }
  BoxCollider2D* hitRange() const override;
  bool caught() const { return caught_; }

  // ---- IDestoryableEntity: only a kick in Normal mode, never a bomb.
  bool CanDestory(bool hasBoom) override;

 protected:
  void Start() override;
  void Update() override;
  void createBottleCapObjects(float extra) override;

 private:
  void SetEffectActive(bool active);
  std::shared_ptr<IDirectoryMgr> directoryMgr_;
  float timeScale_ = 1;
  bool caught_ = false;
  Random random_{0x62696763};
};

}  // namespace hw
