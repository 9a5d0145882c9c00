#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"

namespace hw {

void RegisterPhysicsComponents() {
  // The fields live on the base, so the member type is named for the derived class.
  ComponentRegistry::Instance()
      .Register<BoxCollider2D>("BoxCollider2D")
      .Field<Vec2>("offset", &BoxCollider2D::offset)
      .Field<Vec2>("size", &BoxCollider2D::size)
      .Field<bool>("isTrigger", &BoxCollider2D::isTrigger);
}

}  // namespace hw
