/*
 * Builds the analytics and crash-reporting pair over one data folder and registers it with the
 * engine, on request or at first lookup.
 */
#include "engine/platform/PlatformSdks.h"

#include "engine/core/Engine.h"
#include "engine/platform/AnalyticsSdkStandIn.h"
#include "engine/platform/CrashReporterStandIn.h"

namespace hw {

PlatformSdks& PlatformSdks::Install(Engine& engine, const std::filesystem::path& dataFolder) {
  auto sdks = std::make_shared<PlatformSdks>();
  sdks->analytics = std::make_shared<AnalyticsSdkStandIn>(dataFolder);
  sdks->crashReporter = std::make_shared<CrashReporterStandIn>(dataFolder);
  engine.SetService(sdks);
  // The local pointer ends here, so the reference lives only as long as the engine keeps the
  // service.
  return *sdks;
}

PlatformSdks& PlatformSdks::Of(Engine& engine) {
  if (auto* sdks = engine.GetService<PlatformSdks>()) return *sdks;
  return Install(engine, {});
}

}  // namespace hw
