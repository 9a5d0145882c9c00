/*
 * Makes the road entities known to the component registry, mostly by calling the Register function
 * of each class in turn. A new kind needs its own call here, and kinds built on CommonCar add the
 * base fields themselves inside their Register.
 */
#include "actors/entity/EntityComponents.h"

#include "actors/entity/BalanceCar.h"
#include "actors/entity/BigCarBattleExpression.h"
#include "actors/entity/BigCarBattleMgr.h"
#include "actors/entity/BucketBullet.h"
#include "actors/entity/CarParts.h"
#include "actors/entity/CommonBigCar.h"
#include "actors/entity/ChangeSheepEffect.h"
#include "actors/entity/CommonCar.h"
#include "actors/entity/EffectSpawn.h"
#include "actors/entity/Fish.h"
#include "actors/entity/Ghost.h"
#include "actors/entity/Monkey.h"
#include "actors/entity/Mummy.h"
#include "actors/entity/Plumber.h"
#include "actors/entity/ProjectileEffect.h"
#include "actors/entity/Pumpkin.h"
#include "actors/entity/ShowShadowTail.h"
#include "actors/entity/TakeawayCarControl.h"
#include "actors/entity/TractorCar.h"
#include "actors/entity/WaterCarControler.h"
#include "actors/entity/Zombie.h"

namespace hw {

void RegisterEntityComponents() {
  CommonCar::Register();
  CarParts::Register();
  ProjectileEffect::Register();
  BalanceCar::Register();
  TractorCar::Register();
  TakeawayCarControl::Register();
  WaterCarControler::Register();
  BucketBullet::Register();
  Plumber::Register();
  Monkey::Register();
  Fish::Register();
  Zombie::Register();
  Pumpkin::Register();
  Mummy::Register();
  Ghost::Register();
  CommonBigCar::Register();
  // Registered in place, with its single document field, instead of through a Register function of
  // its own.
  ComponentRegistry::Instance()
      .Register<BigCarBattleMgr>("BigCarBattleMgr")
      .Field("fightDistance", &BigCarBattleMgr::fightDistance);
  BigCarBattleExpression::Register();
  ChangeSheepEffect::Register();
  // Also registers BlinkRenderer, which therefore has no call of its own here.
  EffectSpawn::Register();
  ShowShadowTail::Register();
}

}  // namespace hw
