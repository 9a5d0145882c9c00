#pragma once
// The command line of the homeward executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hw::app {

struct AppOptions {
  bool headless = false;
  std::string dataDir;    // empty: $XDG_DATA_HOME/homeward or ~/.local/share/homeward
  std::string assetsDir;  // empty: HW_ASSETS or ./assets
  std::optional<std::uint64_t> seed;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::string inputScript;
  std::string screenshot;
  std::string logLevel = "info";
  bool help = false;
  bool version = false;
};

struct ParseResult {
  AppOptions options;
  std::string error;  // non-empty: bad arguments, exit 2
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string UsageText();
// The save folder for these options.
std::string ResolveDataDir(const AppOptions& options);

}  // namespace hw::app
