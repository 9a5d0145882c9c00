/*
 * Passes each query and layer setting on to the engine's world. PhysicsWorld::Of makes that world
 * on first use, so even a query can create it.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace hw {

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Engine& engine, Vec2 center, Vec2 size, unsigned layerMask) {
  return PhysicsWorld::Of(engine).OverlapBox(center, size, layerMask);
}

// Runs the full query and keeps the front, which is the match with the lowest creation id; it
// costs as much as OverlapBoxAll.
Collider2D* Physics2D::OverlapBox(Engine& engine, Vec2 center, Vec2 size, unsigned layerMask) {
  auto all = OverlapBoxAll(engine, center, size, layerMask);
  return all.empty() ? nullptr : all.front();
}

void Physics2D::IgnoreLayerCollision(Engine& engine, int layerA, int layerB, bool ignore) {
  PhysicsWorld::Of(engine).IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(Engine& engine, int layerA, int layerB) {
  return PhysicsWorld::Of(engine).GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace hw
