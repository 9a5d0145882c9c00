/*
 * Drives the settings screen from AudioMgr, ClientSetting and an optional FAQ proxy. OnCreated
 * sets up the off marks, the version token and the FAQ button from their state. After that a
 * switch handler flips the value in AudioMgr and redraws the mark from what AudioMgr then reports,
 * so no copy of the setting is kept here. A collaborator that is absent leaves its part of the
 * screen idle.
 */
#include "progression/screens/SettingUI.h"

#include "engine/di/Container.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/channel/IFAQServerProxy.h"
#include "foundation/i18n/i18nUtil.h"
#include "run/ui/UIControl.h"

namespace hw {
namespace {
void SetActive(const Handle<GameObject>& h, bool active) {
  if (GameObject* g = h.Get()) g->SetActive(active);
}
const char* BuildTypeName(BuildTypeEnum type) {
  switch (type) {
    case BuildTypeEnum::Alpha:
      return "Alpha";
    case BuildTypeEnum::Beta:
      return "Beta";
    case BuildTypeEnum::GA:
      return "GA";
  }
  // Reached only by a value outside the three cases; VersionText would then end in empty brackets,
  // as in "0.1()".
  return "";
}
}  // namespace

void SettingUI::InitDP(Container& container) {
  SetCollaborators(container.TryResolve<ClientSetting>(), HandleOf(container.TryResolve<AudioMgr>()),
                   container.TryResolve<IFAQServerProxy>());
}

void SettingUI::SetCollaborators(std::shared_ptr<ClientSetting> clientSetting, Handle<AudioMgr> audioMgr,
                                 std::shared_ptr<IFAQServerProxy> faqServerProxy) {
  clientSetting_ = std::move(clientSetting);
  audioMgr_ = std::move(audioMgr);
  faqServerProxy_ = std::move(faqServerProxy);
}

std::string SettingUI::VersionText(const ClientSetting& setting) {
  std::string text = setting.GetClientVersion();
  if (setting.GetBuildType() != BuildTypeEnum::GA)
    text += std::string("(") + BuildTypeName(setting.GetBuildType()) + ")";
  return text;
}

void SettingUI::Awake() {
  // Bound to the buttons by scene data.
  RegisterHandler("OnClickMusicBtn", [this] { OnClickMusicBtn(); });
  RegisterHandler("OnClickSoundBtn", [this] { OnClickSoundBtn(); });
  RegisterHandler("OnClickCloseBtn", [this] { OnClickCloseBtn(); });
  RegisterHandler("OnClickFAQBtn", [this] { OnClickFAQBtn(); });
}

void SettingUI::OnCreated() {
  if (AudioMgr* a = audioMgr_.Get()) {
    // Marks are only switched on here, so the scene has to supply them hidden for a switch that is
    // on.
    if (!a->soundSwitch()) SetActive(SoundCloseIcon, true);
    if (!a->musicSwitch()) SetActive(MusicCloseIcon, true);
  }
  i18nUtil::SetTextToken("VERSION_INFO", clientSetting_ ? VersionText(*clientSetting_) : std::string());
  // Without a proxy the button keeps the state the scene gave it. With one it is shown and, if
  // there is a layout node, placed last under it.
  if (faqServerProxy_)
    if (GameObject* faq = faqButton.Get()) {
      faq->SetActive(true);
      if (GameObject* layout = buttonLayoutNode.Get()) {
        faq->transform().SetParent(&layout->transform(), false);
        faq->transform().SetAsLastSibling();
      }
    }
}

void SettingUI::OnClickMusicBtn() {
  AudioMgr* a = audioMgr_.Get();
  if (!a) return;
  a->SetMusicSwitch(!a->musicSwitch());
  // Reads the switch back after the change: if music was on, it is now off and the mark appears.
  SetActive(MusicCloseIcon, !a->musicSwitch());
}

void SettingUI::OnClickSoundBtn() {
  if (AudioMgr* a = audioMgr_.Get()) {
    a->SetSoundSwitch(!a->soundSwitch());
    SetActive(SoundCloseIcon, !a->soundSwitch());
  }
  Click();
}

void SettingUI::OnClickCloseBtn() {
  Click();
  gameObject().SetActive(false);
}

void SettingUI::OnClickFAQBtn() {
  Click();
  if (faqServerProxy_) faqServerProxy_->OpenFAQUI();
}

void SettingUI::Click() {
  if (UIControl* ui = uiControl.Get()) ui->playClickBtnCommonAudio();
}

}  // namespace hw
