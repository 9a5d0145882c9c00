/*
 * Works out the collider's world box afresh from the transform on each call, caching nothing.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace hw {

ColliderBox BoxCollider2D::worldBox() const {
  const Transform& t = transform();
  Vec3 center = t.TransformPoint(Vec3(offset));
  Vec3 scale = t.lossyScale();
  // Mirroring makes a scale negative; fabs keeps the half size positive, so size 2 at scale -3
  // gives 3.
  return {center.xy(), {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f}, t.rotation()};
}

}  // namespace hw
