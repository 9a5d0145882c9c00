#pragma once
// What the game benchmarks share: where the assets are, a scratch data folder per process, the
// options of a seeded headless run, and the ordinary kinds that fill a road.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/lib/GameApp.h"

namespace hw::bench {

// HW_ASSETS, the app's own lookup beside the executable, else the repository this file is in:
// the build folder need not sit inside the source tree.
inline std::string AssetsDir() {
  namespace fs = std::filesystem;
  std::string found = app::FindAssetsDir({});
  std::error_code ec;
  if (fs::exists(fs::path(found) / "scenes", ec)) return found;
  return (fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets").string();
}

inline bool HasGameAssets(const std::string& assets) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(assets) / "scenes", ec);
}

// A fresh folder under the temporary directory, one per process so two runs never share a save.
inline std::filesystem::path ScratchDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("hw-bench-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline app::AppOptions HeadlessOptions(const std::string& assets, const std::filesystem::path& dir,
                                       const std::string& logLevel = "error") {
  app::AppOptions options;
  options.headless = true;
  options.seed = 7;
  options.assetsDir = assets;
  options.dataDir = (dir / "save").string();
  options.logLevel = logLevel;
  return options;
}

inline constexpr const char* kRoadKinds[] = {"entities/Car", "entities/Car2", "entities/Dog", "entities/Block",
                                             "entities/TractorCar"};

}  // namespace hw::bench
