#pragma once
// Queries and settings of an engine's trigger world, in the shape game code expects.
#include <vector>

#include "engine/core/Math.h"

namespace hw {

class Collider2D;
class Engine;

class Physics2D {
 public:
  static constexpr unsigned kAllLayers = 0xFFFFFFFFu;

  // Colliders (triggers included) overlapping an unrotated box, in creation order.
  static std::vector<Collider2D*> OverlapBoxAll(Engine& engine, Vec2 center, Vec2 size,
                                                unsigned layerMask = kAllLayers);
  // The first of those, or nullptr.
  static Collider2D* OverlapBox(Engine& engine, Vec2 center, Vec2 size, unsigned layerMask = kAllLayers);

  // The layer collision matrix; every pair of layers collides until told otherwise.
  static void IgnoreLayerCollision(Engine& engine, int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(Engine& engine, int layerA, int layerB);
};

}  // namespace hw
