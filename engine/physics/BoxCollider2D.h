#pragma once
// A box collider: offset and size in the object's local space, following its world position,
// lossy scale and z rotation.
#include "engine/physics/Collider2D.h"

namespace hw {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  ColliderBox worldBox() const override;
};

}  // namespace hw
