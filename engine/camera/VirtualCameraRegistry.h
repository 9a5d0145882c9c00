#pragma once
// The enabled virtual cameras of one engine, in the order they were enabled.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class Engine;
class VirtualCamera;

class VirtualCameraRegistry {
 public:
  // The engine's registry, made on first use.
  static VirtualCameraRegistry& Of(Engine& engine);

  void Add(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  bool Contains(const VirtualCamera& camera) const;

  // Highest priority among the enabled cameras; on a tie the one enabled last. nullptr when none.
  VirtualCamera* Best() const;
  std::vector<VirtualCamera*> Cameras() const;

  // Raised after a camera left the registry (disabled or destroyed).
  Event<VirtualCamera&> removed;

 private:
  std::vector<Handle<VirtualCamera>> cameras_;
  std::uint64_t nextActivation_ = 1;
};

}  // namespace hw
