#pragma once
// The native side of the channel: shows its full-screen ads and its FAQ screen. It answers
// each shown ad by calling "ADAwardSuccessMessage" by name on the "ChannelZelvoManager" object.
#include <string>

namespace hw {

class IChannelZelvoNativeBlend {
 public:
  virtual ~IChannelZelvoNativeBlend() = default;
  virtual void ShowFullScreenAD(const std::string& sceneId) = 0;
  virtual void ShowSDKMainUI() = 0;
  virtual void ShowFAQUI() = 0;
};

}  // namespace hw
