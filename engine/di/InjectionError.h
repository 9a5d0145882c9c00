#pragma once
#include <stdexcept>
#include <string>

namespace hw {

// Thrown when a required binding is missing or cannot be built; the log names both types.
class InjectionError : public std::runtime_error {
 public:
  explicit InjectionError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace hw
