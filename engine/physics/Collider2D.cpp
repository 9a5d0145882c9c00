/*
 * Ties a collider to its engine's world: it takes an id once, joins when enabled and leaves when
 * disabled. The id survives a disable, so enabling again does not change its place in the order.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace hw {

Bounds2D Collider2D::bounds() const {
  ColliderBox box = worldBox();
  float rad = box.angleDeg * (std::numbers::pi_v<float> / 180.0f);
  float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
  float hx = std::fabs(box.halfExtents.x), hy = std::fabs(box.halfExtents.y);
  // A 4 by 2 box turned 90 degrees has c = 0 and s = 1, so its bounds are 2 by 4.
  return {box.center, {2 * (hx * c + hy * s), 2 * (hx * s + hy * c)}};
}

void Collider2D::Awake() {
  // Taken at creation, even on an inactive object, so queries answer in creation order.
  if (creationId_ == 0) creationId_ = PhysicsWorld::Of(engine()).NextCreationId();
}

void Collider2D::OnEnable() {
  auto& world = PhysicsWorld::Of(engine());
  if (creationId_ == 0) creationId_ = world.NextCreationId();
  world.Add(*this);
}

void Collider2D::OnDisable() {
  // Looks the world up without Of, so that disabling never creates one.
  if (auto* world = engine().GetService<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace hw
