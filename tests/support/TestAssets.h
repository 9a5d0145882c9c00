#pragma once
// The repository's assets folder for tests: HW_ASSETS (CTest sets it), else ./assets.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace hw::test {

inline std::string AssetsDir() {
  const char* env = std::getenv("HW_ASSETS");
  return env && *env ? env : "assets";
}

// A file's whole text, empty when it is missing.
inline std::string ReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every non-empty string held under one of the member names anywhere in a document; with
// arraysToo, also the strings of arrays held under those names.
inline void CollectStrings(const nlohmann::json& j, const std::set<std::string>& members, std::set<std::string>& out,
                           bool arraysToo = false) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (members.count(it.key())) {
        if (it->is_string() && !it->get<std::string>().empty()) out.insert(it->get<std::string>());
        if (arraysToo && it->is_array())
          for (const auto& e : *it)
            if (e.is_string()) out.insert(e.get<std::string>());
      }
      CollectStrings(*it, members, out, arraysToo);
    }
  } else if (j.is_array()) {
    for (const auto& e : j) CollectStrings(e, members, out, arraysToo);
  }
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
