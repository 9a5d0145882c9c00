#pragma once
// The channel bridge, a component of the project context on its own object named after the
// class: the native side's answers arrive as calls of its handlers by name.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/channel/ADAwardSuccessMsgZelvo.h"
#include "foundation/channel/IChannelZelvoNativeBlend.h"
#include "foundation/channel/IFAQServerProxy.h"

namespace hw {

class ChannelZelvoManager : public Component, public IFAQServerProxy {
 public:
  Event<const ADAwardSuccessMsgZelvo&> adAwardSuccessEvent;
  // Nobody listens: a close alone ends nothing.
  Event<> closeADMessageEvent;
  std::shared_ptr<IChannelZelvoNativeBlend> nativeBlend;

  void ADAwardSuccessMessage(const std::string& text);
  void ADCloseMessage();
  void ShowFullScreenAD(const std::string& sceneId);
  void ShowSDKMainUI();
  void OpenFAQUI() override;

 protected:
  void Awake() override;
};

}  // namespace hw
