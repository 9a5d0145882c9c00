#pragma once
// The per-build client settings, read once from assets/data and shared by reference.
#include <memory>
#include <string>
#include <tuple>

#include "engine/data/RecordField.h"
#include "foundation/channel/ADEnum.h"
#include "foundation/channel/BuildTypeEnum.h"

namespace hw {

class Resources;

class ClientSetting {
 public:
  static constexpr const char* kDefaultFile = "data/client_setting.json";
  // The channel id of the channel build.
  static constexpr const char* kChannelZelvo = "Zelvo";

  std::string clientVerstion = "0.1";
  int buildCode = 1;
  ADEnum enableADServer = ADEnum::None;
  std::string channel;
  BuildTypeEnum buildType = BuildTypeEnum::Alpha;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"clientVerstion", &ClientSetting::clientVerstion},
                      RecordField{"buildCode", &ClientSetting::buildCode},
                      RecordField{"enableADServer", &ClientSetting::enableADServer},
                      RecordField{"channel", &ClientSetting::channel},
                      RecordField{"buildType", &ClientSetting::buildType}};
  }

  // The settings in the file; the defaults, with a warning naming the file, for what is
  // missing or unreadable.
  static std::shared_ptr<ClientSetting> Load(const Resources& resources, const std::string& file = kDefaultFile);
  static std::shared_ptr<ClientSetting> FromText(const std::string& text, const std::string& file);

  const std::string& GetClientVersion() const { return clientVerstion; }
  int GetBuildCode() const { return buildCode; }
  const std::string& GetChannel() const { return channel; }
  BuildTypeEnum GetBuildType() const { return buildType; }
  ADEnum GetEnableADServer() const { return enableADServer; }
};

}  // namespace hw
