#pragma once
// Throws a hit thing off the screen: disabled until its owner is hit, then at every physics
// step it moves by moveDirect x moveSpeed in world space and turns by rotateSpeed degrees.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class ProjectileEffect : public Component {
 public:
  Vec2 moveDirect{1, 1};
  float rotateSpeed = 1;
  float moveSpeed = 1;
  // Set by the owner before the effect is enabled.
  DirectEnum direct = DirectEnum::Right;

  static void Register();

 protected:
  void FixedUpdate() override;

 private:
  // The direction is fixed when it first runs, once its owner has set `direct`.
  void Prepare();
  bool prepared_ = false;
};

}  // namespace hw
