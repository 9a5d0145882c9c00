#pragma once
// Runs the game: sets up the engine, the save and the scenes, then the window or headless loop.
#include <memory>
#include <string>
#include <vector>

#include "app/lib/AppOptions.h"
#include "engine/input/InputScript.h"

namespace hw {
class Engine;
class PreferenceStore;
class RenderBackend;
}  // namespace hw

namespace hw::app {

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();

  // Exit code: 0 done, 1 error.
  int Run();

  // Builds the engine, save and scenes without running frames (tests drive it).
  bool Init();
  // The same, drawing through the given backend instead of the window or none (benchmarks
  // draw through a software target).
  bool Init(std::unique_ptr<RenderBackend> backend);
  Engine& engine() { return *engine_; }
  std::shared_ptr<PreferenceStore> store() const { return store_; }
  const std::string& assetsDir() const { return assetsDir_; }

 private:
  bool InstallEngineLayers(std::unique_ptr<RenderBackend> given);
  void InstallLocalisation();
  void Finish();
  int RunHeadless();
  int RunWindow();
  bool FrameLimitReached() const;

  AppOptions options_;
  std::string assetsDir_;
  std::unique_ptr<Engine> engine_;
  std::shared_ptr<PreferenceStore> store_;
};

std::string FindAssetsDir(const AppOptions& options);
// A folder holding the game's data (its system scene), not just any folder.
bool IsGameAssetsDir(const std::string& dir);
// The script's events without those naming no key or on-screen button, each with a warning
// naming its line.
std::vector<InputScriptEvent> DropUnknownInputNames(std::vector<InputScriptEvent> events, const std::string& source);

}  // namespace hw::app
