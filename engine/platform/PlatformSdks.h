#pragma once
// The outside SDKs of this platform, an engine service set up by the app with the player's
// data folder. On the desktop they are the stand-ins writing JSON lines there.
#include <filesystem>
#include <memory>

#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/ICrashReporter.h"

namespace hw {

class Engine;

struct PlatformSdks {
  std::shared_ptr<IAnalyticsSdk> analytics;
  std::shared_ptr<ICrashReporter> crashReporter;

  // Installs the desktop stand-ins writing into dataFolder.
  static PlatformSdks& Install(Engine& engine, const std::filesystem::path& dataFolder);
  // The engine's SDKs; stand-ins that write nothing when the app installed none.
  static PlatformSdks& Of(Engine& engine);
};

}  // namespace hw
