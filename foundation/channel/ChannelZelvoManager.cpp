/*
 * Relays between game and native side: requests go to nativeBlend and are dropped when it is
 * unset, while answers enter through handlers registered by name in Awake and leave as events.
 */
#include "foundation/channel/ChannelZelvoManager.h"

#include <any>

#include "engine/core/Log.h"

namespace hw {

void ChannelZelvoManager::Awake() {
  RegisterHandler("ADAwardSuccessMessage", [this](const std::any& arg) {
    // The pointer form of any_cast gives null for a payload that is not exactly std::string; the
    // empty text then parses as not rewarded.
    const auto* text = std::any_cast<std::string>(&arg);
    ADAwardSuccessMessage(text ? *text : std::string());
  });
  RegisterHandler("ADCloseMessage", [this] { ADCloseMessage(); });
}

void ChannelZelvoManager::ADAwardSuccessMessage(const std::string& text) {
  log::Info("ChannelZelvoManager.ADAwardSuccessMessage:", text);
  adAwardSuccessEvent.Raise(ADAwardSuccessMsgZelvo::Parse(text));
}

void ChannelZelvoManager::ADCloseMessage() {
  log::Info("ChannelZelvoManager.ADCloseMessage");
  closeADMessageEvent.Raise();
}

void ChannelZelvoManager::ShowFullScreenAD(const std::string& sceneId) {
  if (nativeBlend) nativeBlend->ShowFullScreenAD(sceneId);
}

void ChannelZelvoManager::ShowSDKMainUI() {
  if (nativeBlend) nativeBlend->ShowSDKMainUI();
}

void ChannelZelvoManager::OpenFAQUI() {
  if (nativeBlend) nativeBlend->ShowFAQUI();
}

}  // namespace hw
