#pragma once
// Base of the trigger world's colliders. An enabled collider on an active object takes part
// in the world's fixed step; disabling or destroying it while in contact sends the exits.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace hw {

// An oriented box in world space; every collider shape the game uses is one.
struct ColliderBox {
  Vec2 center{};
  Vec2 halfExtents{};
  float angleDeg = 0;
};

class Collider2D : public Component {
 public:
  Vec2 offset{};
  // Triggers report contacts; two solid colliders ignore each other (nothing moves by force).
  bool isTrigger = false;

  // The shape where the object's transform puts it now.
  virtual ColliderBox worldBox() const = 0;
  Bounds2D bounds() const;

  // Creation order in its engine's world; 0 before the collider was created.
  std::uint64_t creationId() const { return creationId_; }
  // True while the collider is in the world (enabled on an active object).
  bool inWorld() const { return proxyId_ >= 0; }

 protected:
  // Subclasses overriding these must call the base.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::uint64_t creationId_ = 0;
  int proxyId_ = -1;
};

}  // namespace hw
