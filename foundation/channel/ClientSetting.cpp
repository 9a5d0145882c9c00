/*
 * Builds the client settings from a JSON file and returns a usable object in every case. Load
 * fetches the text and FromText reads it over the defaults, so a missing file, a bad document and
 * a bad member each fall back with a warning. Enum values are checked last, after the read.
 */
#include "foundation/channel/ClientSetting.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace hw {

std::shared_ptr<ClientSetting> ClientSetting::Load(const Resources& resources, const std::string& file) {
  std::optional<std::string> text = resources.LoadText(file);
  if (!text) {
    log::Warn("[ClientSetting].[Load]: no client settings at ", file, "; using the defaults");
    return std::make_shared<ClientSetting>();
  }
  return FromText(*text, file);
}

std::shared_ptr<ClientSetting> ClientSetting::FromText(const std::string& text, const std::string& file) {
  auto setting = std::make_shared<ClientSetting>();
  JsonReadResult result = Json::Read(text, *setting);
  if (result == JsonReadResult::Invalid) {
    log::Warn("[ClientSetting].[Load]: ", file, " is not a settings object; using the defaults");
    // A new object, so nothing the failed read may have set gets out.
    return std::make_shared<ClientSetting>();
  }
  if (result == JsonReadResult::Partial)
    log::Warn("[ClientSetting].[Load]: ", file, " has members of the wrong type, kept at their defaults");
  // Values 0 to 2 pass; 3 or -1 becomes None, which keeps the channel's ad server from being
  // selected.
  int ad = static_cast<int>(setting->enableADServer);
  if (ad < 0 || ad > 2) {
    log::Warn("[ClientSetting].[Load]: ", file, " has an unknown enableADServer ", ad, "; using None");
    setting->enableADServer = ADEnum::None;
  }
  int build = static_cast<int>(setting->buildType);
  if (build < 0 || build > 2) {
    log::Warn("[ClientSetting].[Load]: ", file, " has an unknown buildType ", build, "; using Alpha");
    setting->buildType = BuildTypeEnum::Alpha;
  }
  return setting;
}

}  // namespace hw
