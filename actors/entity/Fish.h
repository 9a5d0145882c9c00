#pragma once
// The fish: jumps out of the water on its skeleton; its box follows the bone of slot "e3",
// and a kick throws it off the screen.
#include "actors/entity/CommonCar.h"

namespace hw {

class ProjectileEffect;
class SkeletonAnimation;

class Fish : public CommonCar {
 public:
  static constexpr const char* kBodySlot = "e3";
  static constexpr const char* kAttackAction = "Attack";
  Handle<ProjectileEffect> hitEffect;
  // Its skeleton; without one the box stays where the template put it.
  Handle<SkeletonAnimation> armature;

  static void Register();

 protected:
  void Awake() override;
  void Update() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;

 private:
  // World position of the body slot's bone; false without a skeleton or slot.
  bool BodyPosition(Vec3& out) const;
  bool warned_ = false;
};

}  // namespace hw
