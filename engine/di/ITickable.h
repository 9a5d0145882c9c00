#pragma once

namespace hw {

// Ticked once per frame by the context that bound it.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace hw
