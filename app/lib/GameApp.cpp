#include "app/lib/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/store/LocalStore.h"

namespace hw::app {

std::string FindAssetsDir(const AppOptions& options) {
  namespace fs = std::filesystem;
  if (!options.assetsDir.empty()) return options.assetsDir;
  if (const char* env = std::getenv("HW_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
      if (fs::exists(p / "assets" / "scenes", ec)) return (p / "assets").string();
  }
  return "assets";
}

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  engine_.reset();
  LocalStore::SetStore(nullptr);
}

bool GameApp::Init() {
  log::Level level = log::Level::Info;
  log::ParseLevel(options_.logLevel, level);
  log::SetLevel(level);

  std::uint64_t seed = options_.seed ? *options_.seed
                                     : static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                                      std::chrono::system_clock::now().time_since_epoch())
                                                                      .count());
  engine_ = std::make_unique<Engine>(seed);
  assetsDir_ = FindAssetsDir(options_);
  engine_->SetAssetsDir(assetsDir_);
  if (!std::filesystem::exists(assetsDir_)) log::Warn("[GameApp].[Init]: assets folder not found: ", assetsDir_);

  // The game never fails to start because of its save: the store falls back by itself.
  std::string dataDir = ResolveDataDir(options_);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) log::Warn("[GameApp].[Init]: cannot create the save folder ", dataDir, ": ", ec.message());
  store_ = PreferenceStore::Open(dataDir);
  LocalStore::SetStore(store_);
  return true;
}

bool GameApp::FrameLimitReached() const {
  if (options_.frames) return engine_->time().frameCount() >= *options_.frames;
  if (options_.seconds) return engine_->time().time() + 1e-9 >= *options_.seconds;
  return false;
}

int GameApp::Run() {
  try {
    if (!Init()) return 1;
    return options_.headless ? RunHeadless() : RunWindow();
  } catch (const std::exception& e) {
    // A programming error (a missing binding, say): report it and leave with an error code.
    log::Error("[GameApp].[Run]: ", e.what());
    return 1;
  }
}

int GameApp::RunHeadless() {
  // Without a limit a headless run would never end.
  if (!options_.frames && !options_.seconds) options_.seconds = 10;
  while (!FrameLimitReached() && !engine_->quitRequested()) engine_->Step(Time::kHeadlessFrameTime);
  return 0;
}

int GameApp::RunWindow() {
  log::Warn("[GameApp].[RunWindow]: no window backend yet; running headless");
  return RunHeadless();
}

}  // namespace hw::app
