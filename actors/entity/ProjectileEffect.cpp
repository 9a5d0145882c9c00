/*
 * Fixes a flight direction at the first physics step, then adds the same offset and rotation to
 * the object at each step.
 */
#include "actors/entity/ProjectileEffect.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace hw {

void ProjectileEffect::Register() {
  ComponentRegistry::Instance()
      .Register<ProjectileEffect>("ProjectileEffect")
      .Field("moveDirect", &ProjectileEffect::moveDirect)
      .Field("rotateSpeed", &ProjectileEffect::rotateSpeed)
      .Field("moveSpeed", &ProjectileEffect::moveSpeed)
      .Field("direct", &ProjectileEffect::direct);
}

// A direction of (3, 4) has length 5 and becomes (0.6, 0.8), with x then multiplied by direct. A
// zero vector skips the division and stays zero. Later changes to direct have no effect.
void ProjectileEffect::Prepare() {
  prepared_ = true;
  const float len = std::sqrt(moveDirect.x * moveDirect.x + moveDirect.y * moveDirect.y);
  if (len > 0) moveDirect = {moveDirect.x / len, moveDirect.y / len};
  moveDirect.x *= static_cast<float>(direct);
}

void ProjectileEffect::FixedUpdate() {
  if (!prepared_) Prepare();
  Transform& t = transform();
  Vec3 p = t.position();
  p.x += moveDirect.x * moveSpeed;
  p.y += moveDirect.y * moveSpeed;
  t.SetPosition(p);
  t.SetLocalRotation(t.localRotation() + rotateSpeed);
}

}  // namespace hw
