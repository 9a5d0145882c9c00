#pragma once
// The repository's assets folder for tests: HW_ASSETS (CTest sets it), else ./assets.
#include <cstdlib>
#include <string>

namespace hw::test {

inline std::string AssetsDir() {
  const char* env = std::getenv("HW_ASSETS");
  return env && *env ? env : "assets";
}

}  // namespace hw::test
