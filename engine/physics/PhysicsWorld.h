#pragma once
// An engine's trigger world: Box2D's dynamic tree as broad phase and its polygon overlap test
// as narrow phase, no bodies. After each fixed step it reads every collider's transform, finds
// the overlapping pairs and sends enter, stay and exit to every component of both objects, in
// the order the pairs first touched. What a callback changes (moves, disables, destroys) is
// seen after the dispatch; an exit caused by a disable during the dispatch is sent after it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace hw {

class Collider2D;
class Engine;

class PhysicsWorld {
 public:
  // Fixed-step systems with a lower order (things that move by code) run before the world.
  static constexpr int kStepOrder = 100;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The engine's world, created and hooked into the fixed step on first use.
  static PhysicsWorld& Of(Engine& engine);

  // One physics step: update proxies, find pairs, dispatch. The engine calls it after each fixed step.
  void Step();

  // Colliders in the world overlapping the box, in creation order.
  std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, unsigned layerMask);

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  std::size_t colliderCount() const;
  std::size_t contactCount() const;

  // Called by Collider2D.
  std::uint64_t NextCreationId();
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  ScopedConnection stepSystem_;
};

}  // namespace hw
