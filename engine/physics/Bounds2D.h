/*
 * Keeps a box as center and size and derives its corners on demand: center (2, 0) with size (4, 2)
 * spans (0, -1) to (4, 1).
 */
#pragma once
// An axis-aligned box in world units: what a collider covers.
#include "engine/core/Math.h"

namespace hw {

struct Bounds2D {
  Vec2 center{};
  Vec2 size{};

  constexpr Vec2 extents() const { return {size.x * 0.5f, size.y * 0.5f}; }
  constexpr Vec2 min() const { return center - extents(); }
  constexpr Vec2 max() const { return center + extents(); }
  constexpr bool Contains(Vec2 p) const { return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y; }
  // Edges count as inside, so two boxes that only share an edge intersect.
  constexpr bool Intersects(const Bounds2D& o) const {
    return min().x <= o.max().x && o.min().x <= max().x && min().y <= o.max().y && o.min().y <= max().y;
  }
  constexpr bool operator==(const Bounds2D&) const = default;
};

}  // namespace hw
