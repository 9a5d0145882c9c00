#pragma once

namespace hw {

// Initialised once, after the context that bound it is built.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace hw
