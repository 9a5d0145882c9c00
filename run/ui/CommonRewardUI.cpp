/*
 * Fills the popup with an icon and a count, then steers its close button through timed steps. The
 * button starts disabled, is enabled by a delayed handler after show, and is disabled again by the
 * click that starts closing. The delayed steps run by name, so Awake has to register them under
 * the strings passed to Invoke.
 */
#include "run/ui/CommonRewardUI.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/SoundIds.h"
#include "run/ui/UIControl.h"

namespace hw {

void CommonRewardUI::InitDP(Container& container) { uiCtl_ = HandleOf(container.TryResolve<UIControl>()); }

void CommonRewardUI::Awake() {
  RegisterHandler("enableCloseBtn", [this] { SetCloseEnabled(true); });
  RegisterHandler("closeUI", [this] { closeUI(); });
}

void CommonRewardUI::OnCreated() {
  SetCloseEnabled(false);
  if (Button* b = closeBtn.Get())
    b->onClick.AddListener([h = GetHandle<CommonRewardUI>()] {
      if (CommonRewardUI* ui = h.Get()) ui->onCloseCB();
    });
}

void CommonRewardUI::show(const std::string& sprite, const std::string& count, CommonRewardType type) {
  EnsureCreated();
  if (Image* i = icon.Get()) {
    i->sprite = sprite.empty() ? bottleCapImg : sprite;
    i->SetNativeSize();
    i->SetEnabled(true);
  }
  if (Text* t = rewardCount.Get()) {
    t->SetText(type == CommonRewardType::Unlock ? std::string(kUnlockText) : count);
    t->SetEnabled(true);
  }
  if (AudioEngine* audio = AudioEngine::Of(engine())) audio->PostEvent(SoundIds::EVENTS::END_GAME, &gameObject());
  Invoke("enableCloseBtn", kEnableCloseDelay);
}

void CommonRewardUI::onCloseCB() {
  if (Animator* a = animator.Get()) a->Play("GetRewardUIClose");
  playClick();
  // Blocks a second click during the 0.32 s before closeUI deactivates the object.
  SetCloseEnabled(false);
  Invoke("closeUI", kCloseDelay);
}

void CommonRewardUI::closeUI() {
  if (Animator* a = animator.Get()) a->Play("Idle", -1, 0);
  gameObject().SetActive(false);
}

void CommonRewardUI::playClick() {
  if (UIControl* ui = uiCtl_.Get()) ui->playClickBtnCommonAudio();
}

void CommonRewardUI::SetCloseEnabled(bool enabled) {
  if (Button* b = closeBtn.Get()) b->interactable = enabled;
}

}  // namespace hw
