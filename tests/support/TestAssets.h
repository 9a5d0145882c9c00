#pragma once
// The repository's assets folder for tests: HW_ASSETS (CTest sets it), else ./assets.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace hw::test {

inline std::string AssetsDir() {
  const char* env = std::getenv("HW_ASSETS");
  return env && *env ? env : "assets";
}

// A JSON file, or a discarded value when it is missing or not JSON.
inline nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// A JSON file of the assets folder, by its path inside it.
inline nlohmann::json ReadAssetJson(const std::string& relative) {
  return ReadJsonFile(std::filesystem::path(AssetsDir()) / relative);
}

}  // namespace hw::test
