#include "app/lib/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/lib/AppPause.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioEngine.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/SdlEventPump.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindowBackend.h"
#include "foundation/i18n/LocalizationTypes.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/net/HttpProbeTransport.h"
#include "foundation/store/LocalStore.h"
#include "run/world/FixedRunSeed.h"
#include "startup/GameComposition.h"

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

bool IsGameAssetsDir(const std::string& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(dir) / "scenes" / "SystemScene.json", ec);
}

std::vector<InputScriptEvent> DropUnknownInputNames(std::vector<InputScriptEvent> events, const std::string& source) {
  std::vector<InputScriptEvent> kept;
  kept.reserve(events.size());
  for (auto& e : events) {
    bool named = e.kind == InputScriptEvent::Kind::Press || e.kind == InputScriptEvent::Kind::Release;
    if (named && !Input::IsButtonName(e.name) && SDL_GetKeyFromName(e.name.c_str()) == SDLK_UNKNOWN) {
      log::Warn("[GameApp].[Init]: ", source, " line ", e.line, ": '", e.name,
                "' is no key or on-screen button; line skipped");
      continue;
    }
    kept.push_back(std::move(e));
  }
  return kept;
}

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  i18nUtil::Bind(nullptr);
  engine_.reset();
  LocalStore::SetStore(nullptr);
}

bool GameApp::Init() { return Init(nullptr); }

bool GameApp::Init(std::unique_ptr<RenderBackend> given) {
  log::Level level = log::Level::Info;
  log::ParseLevel(options_.logLevel, level);
  log::SetLevel(level);

  std::uint64_t seed = options_.seed
                           ? *options_.seed
                           : static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                            std::chrono::system_clock::now().time_since_epoch())
                                                            .count());
  engine_ = std::make_unique<Engine>(seed);
  // A given seed also holds for every run the world starts, so a seeded run replays exactly.
  if (options_.seed)
    engine_->SetService(std::make_shared<FixedRunSeed>(FixedRunSeed{static_cast<std::uint32_t>(seed)}));
  assetsDir_ = FindAssetsDir(options_);
  engine_->SetAssetsDir(assetsDir_);
  // Without its data the game would open on an empty screen: better to say so and stop.
  if (!IsGameAssetsDir(assetsDir_)) {
    log::Error("[GameApp].[Init]: ", assetsDir_, " is not the game's assets folder (no scenes/SystemScene.json)");
    return false;
  }

  // The game never fails to start because of its save: the store falls back by itself.
  std::string dataDir = ResolveDataDir(options_);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) log::Warn("[GameApp].[Init]: cannot create the save folder ", dataDir, ": ", ec.message());
  store_ = PreferenceStore::Open(dataDir);
  // The outside services' desktop stand-ins write what would be sent beside the save.
  PlatformSdks::Install(*engine_, dataDir);
  LocalStore::SetStore(store_);

  if (!InstallEngineLayers(std::move(given))) return false;
  startup::ComposeGame(*engine_, store_);
  return true;
}

bool GameApp::InstallEngineLayers(std::unique_ptr<RenderBackend> given) {
  Engine& e = *engine_;
  RegisterPhysicsComponents();
  RegisterRenderTypes();
  RegisterAnimComponents();
  RegisterCameraTypes();

  Input& input = Input::Install(e);
  std::unique_ptr<RenderBackend> backend = std::move(given);
  if (!backend && !options_.headless) {
    backend = SdlWindowBackend::Create("Homeward");
    if (!backend) {
      log::Error("[GameApp].[Init]: cannot open a window: ", SDL_GetError(), " (try --headless)");
      return false;
    }
    SdlEventPump::Install(e, input);
    AppPause::Install(e);
    // The window probes the real network; headless runs answer locally.
    e.SetService(std::make_shared<HttpProbeTransport>(e));
  }
  if (backend) {
    Renderer::Install(e, std::move(backend));
  } else {
    Renderer::Install(e);
  }
  if (!options_.inputScript.empty()) {
    auto events = InputScript::LoadFile(options_.inputScript);
    if (!events) {
      log::Error("[GameApp].[Init]: cannot read the input script ", options_.inputScript);
      return false;
    }
    InputScriptPlayer::Install(e, input, DropUnknownInputNames(std::move(*events), options_.inputScript));
  }
  AudioEngine::InstallDefault(e, Resources(assetsDir_), options_.headless);
  InstallLocalisation();
  return true;
}

void GameApp::InstallLocalisation() {
  Localization& pkg = Localization::Of(*engine_);
  RegisterGameLanguageTables(pkg, assetsDir_);
  i18nUtil::Bind(&pkg);
  // The game's own texts are Chinese; an English desktop (LANG=en...) reads English.
  std::string language(Localization::kChineseSimplified);
  const char* lang = std::getenv("LANG");
  if (lang && std::string_view(lang).rfind("en", 0) == 0) language = Localization::kEnglish;
  if (const char* forced = std::getenv("HW_LANGUAGE"); forced && *forced) language = forced;
  pkg.SetSecondaryLanguage(std::string(Localization::kChineseSimplified));
  pkg.SetCurrentLanguage(language);
}

void GameApp::Finish() {
  if (options_.screenshot.empty()) return;
  auto* renderer = engine_->GetService<Renderer>();
  if (!renderer || !renderer->SaveScreenshot(options_.screenshot))
    log::Warn("[GameApp].[Finish]: could not write the screenshot ", options_.screenshot);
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
  Finish();
  return 0;
}

int GameApp::RunWindow() {
  using Clock = std::chrono::steady_clock;
  // Without a touch for this long, a menu or the wait at the start falls to the rest rate.
  constexpr std::uint64_t kQuietMs = 2000;
  auto last = Clock::now();
  auto next = last;
  while (!FrameLimitReached() && !engine_->quitRequested()) {
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A stall (a dragged window, a debugger) must not become one huge step.
    engine_->Step(dt > 0.1f ? 0.1f : dt);
    // Presenting returns at once without vsync (no GPU, a virtual display): hold the target
    // rate by waiting for the next frame's deadline, so the wait at the start costs little.
    int fps = engine_->targetFrameRate();
    if (fps <= 0) continue;
    auto* pump = engine_->GetService<SdlEventPump>();
    const int rest = engine_->restFrameRate();
    if (pump && rest > 0 && rest < fps && SDL_GetTicks64() - pump->lastEventTicks() >= kQuietMs) fps = rest;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    next += period;
    auto after = Clock::now();
    if (next < after - period) next = after;  // fell behind: start the schedule again
    if (next <= after) continue;
    // A touch or key ends the wait at once: a resting menu answers as fast as a busy one.
    int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(next - after).count());
    if (pump && SdlEventPump::WaitForEvent(ms)) {
      next = Clock::now();
      continue;
    }
    std::this_thread::sleep_until(next);
  }
  Finish();
  return 0;
}

}  // namespace hw::app
