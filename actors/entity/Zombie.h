#pragma once
// The zombie hops: its hop clip starts each hop (high and low in turn) and ends it. Its frame
// step replaces the base step, so it stays until its level unloads unless it is hit.
#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class Zombie;

enum class ZombieMoveEnum { High = 0, Low = 1, Stop = 2 };

class ZombieAnimatorState : public KindAnimator {
 public:
  Handle<Zombie> zombie;
  void Hit() { SetTrigger("Hit"); }

 protected:
  void Awake() override;
};

class Zombie : public CommonCar {
 public:
  float lowJumpSpeed = 1;
  float highJumpSpeed = 2;
  ZombieMoveEnum zombieMoveEnum = ZombieMoveEnum::Stop;
  ZombieMoveEnum lastJump = ZombieMoveEnum::Low;
  Handle<ZombieAnimatorState> zombieAnimator;

  // Public for scripted scenes: the next hop (high after a low one, else low).
  void jump();
  void setZombieMoveEnum(ZombieMoveEnum value) { zombieMoveEnum = value; }

  static void Register();

 protected:
  void Start() override;
  void Update() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;
};

}  // namespace hw
