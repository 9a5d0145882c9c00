#pragma once
// The channel's native side on the desktop: there is no ad network, so a shown ad is answered
// after a delay on the unscaled clock, as assets/data/desktop_channel.json says:
//   {"award": "reward" | "noReward" | "none", "delay": seconds}   (defaults "reward", 2)
// "none" never answers (the waiting overlay then turns into its error note).
#include <string>

#include "foundation/channel/IChannelZelvoNativeBlend.h"

namespace hw {

class Engine;
class Resources;

struct DesktopChannelSetting {
  static constexpr const char* kDefaultFile = "data/desktop_channel.json";
  enum class Award { Reward, NoReward, None };
  Award award = Award::Reward;
  float delay = 2;

  // The file's values; the defaults, with a warning naming the file, for what is missing or bad.
  static DesktopChannelSetting Load(const Resources& resources, const std::string& file = kDefaultFile);
  static DesktopChannelSetting FromText(const std::string& text, const std::string& file);
};

class DesktopNativeBlend : public IChannelZelvoNativeBlend {
 public:
  static constexpr const char* kManagerObject = "ChannelZelvoManager";
  static constexpr const char* kAwardMessage = "ADAwardSuccessMessage";

  DesktopNativeBlend(Engine& engine, DesktopChannelSetting setting) : engine_(engine), setting_(setting) {}

  void ShowFullScreenAD(const std::string& sceneId) override;
  void ShowSDKMainUI() override {}
  void ShowFAQUI() override;
  const std::string& lastSceneId() const { return lastSceneId_; }

 private:
  Engine& engine_;
  DesktopChannelSetting setting_;
  std::string lastSceneId_;
};

}  // namespace hw
