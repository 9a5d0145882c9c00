#pragma once
// Registers the physics component types with the ComponentRegistry, so documents can build them.

namespace hw {

void RegisterPhysicsComponents();

}  // namespace hw
