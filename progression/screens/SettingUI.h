#pragma once
// The settings screen: music and sound switches with their off marks, the version text, and
// the FAQ button when a FAQ proxy exists. Its close button deactivates it at once.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class AudioMgr;
class ClientSetting;
class IFAQServerProxy;
class UIControl;

class SettingUI : public BaseUI {
 public:
  // Editor values.
  Handle<GameObject> MusicCloseIcon;
  Handle<GameObject> SoundCloseIcon;
  Handle<UIControl> uiControl;
  Handle<GameObject> faqButton;
  Handle<GameObject> buttonLayoutNode;

  void InitDP(Container& container) override;
  void SetCollaborators(std::shared_ptr<ClientSetting> clientSetting, Handle<AudioMgr> audioMgr,
                        std::shared_ptr<IFAQServerProxy> faqServerProxy);

  // The client version, with the build type in brackets unless it is GA: "0.1(Alpha)".
  static std::string VersionText(const ClientSetting& setting);

  void OnClickMusicBtn();
  void OnClickSoundBtn();
  void OnClickCloseBtn();
  void OnClickFAQBtn();

 protected:
  void Awake() override;
  void OnCreated() override;

 private:
  void Click();

  std::shared_ptr<ClientSetting> clientSetting_;
  Handle<AudioMgr> audioMgr_;
  std::shared_ptr<IFAQServerProxy> faqServerProxy_;
};

}  // namespace hw
