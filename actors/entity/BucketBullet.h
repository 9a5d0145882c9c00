#pragma once
// The bucket a water truck throws: a CommonCar that rolls (its picture turns with the
// distance it covers) and flies off when kicked.
#include "actors/entity/CommonCar.h"

namespace hw {

class GameObject;
class ProjectileEffect;
class SpriteRenderer;

class BucketBullet : public CommonCar {
 public:
  Handle<SpriteRenderer> frontImg;
  Handle<SpriteRenderer> backImg;
  Handle<ProjectileEffect> hitEffect;
  Handle<GameObject> shadow;
  // Set by the truck before the first start.
  bool hasFront = true;
  float speedToAngle = 0;
  Handle<SpriteRenderer> curImg;

  static void Register();

 protected:
  void Start() override;
  void Update() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;
};

}  // namespace hw
