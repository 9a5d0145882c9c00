/*
 * Runs the pause panel's buttons and keeps its two bonus texts current. Start sets the off marks
 * and binds each button through Bind; OnEnable and OnDisable hold the buff subscriptions just
 * while the panel is enabled. Each handler acts through UIControl, GameWorld or AudioMgr and skips
 * the action when that object is missing.
 */
#include "run/ui/Pause.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioMgr.h"
#include "run/buff/BuffManager.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"

namespace hw {
namespace {
void SetActive(const Handle<GameObject>& h, bool active) {
  if (GameObject* g = h.Get()) g->SetActive(active);
}
// The listener is not kept as a connection to drop later, so it holds a handle and does nothing
// once the panel is gone.
template <class F>
void Bind(const Handle<Button>& b, Handle<Pause> self, F fn) {
  if (Button* button = b.Get())
    button->onClick.AddListener([self, fn] {
      if (Pause* p = self.Get()) (p->*fn)();
    });
}
}  // namespace

void Pause::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<BuffManager>()),
                   HandleOf(container.TryResolve<AudioMgr>()));
  // A controller set in the editor wins; the container fills only an empty handle.
  if (!uiControl) uiControl = HandleOf(container.TryResolve<UIControl>());
}

void Pause::SetCollaborators(Handle<GameWorld> game, Handle<BuffManager> buffs, Handle<AudioMgr> audio) {
  game_ = std::move(game);
  buffs_ = std::move(buffs);
  audio_ = std::move(audio);
}

void Pause::Start() {
  if (AudioMgr* a = audio_.Get()) {
    // The icons mark the off state, hence the negation. Without an audio manager they stay as they
    // were.
    SetActive(SoundCloseIcon, !a->soundSwitch());
    SetActive(MusicCloseIcon, !a->musicSwitch());
  }
  Handle<Pause> self = GetHandle<Pause>();
  Bind(continueBtn, self, &Pause::OnContinue);
  Bind(restartBtn, self, &Pause::OnRestart);
  Bind(voiceBtn, self, &Pause::OnVoice);
  Bind(musicBtn, self, &Pause::OnMusic);
  Bind(helpBtn, self, &Pause::OnHelp);
  refreshBuffAddtionInfo();
}

void Pause::OnEnable() {
  // Buffs may have changed while the panel was disabled and unsubscribed, so the texts are brought
  // up to date before listening again.
  refreshBuffAddtionInfo();
  BuffManager* buffs = buffs_.Get();
  if (!buffs) return;
  auto refresh = [this](BuffEffectType) { refreshBuffAddtionInfo(); };
  buffLinks_.push_back(buffs->onAddNewBuff.Subscribe(refresh));
  buffLinks_.push_back(buffs->onRefreshBuff.Subscribe(refresh));
  buffLinks_.push_back(buffs->onCleanUpBuff.Subscribe(refresh));
}

// Dropping the links stops a re-enabled panel from subscribing twice, and keeps the captured this
// from outliving its use.
void Pause::OnDisable() { buffLinks_.clear(); }

// The two sums use different scales: a speed sum of 1.5 shows 15%, an energy sum of 0.25 shows
// 25%. The cast drops the fraction, so a speed sum of 0.25 gives 2.5 and shows 2%. Without a buff
// manager both show 0%.
void Pause::refreshBuffAddtionInfo() {
  BuffManager* buffs = buffs_.Get();
  float speed = buffs ? buffs->getForeverSumEffectByProperty(BuffEffectType::AddSpeed) : 0;
  float energy = buffs ? buffs->getForeverSumEffectByProperty(BuffEffectType::AddEnergy) : 0;
  if (Text* t = speedAddition.Get()) t->SetText(std::to_string(static_cast<int>(speed * 10)) + "%");
  if (Text* t = energyAddition.Get()) t->SetText(std::to_string(static_cast<int>(energy * 100)) + "%");
}

void Pause::Click() {
  if (UIControl* ui = uiControl.Get()) ui->playClickBtnCommonAudio();
}

void Pause::OnContinue() {
  if (UIControl* ui = uiControl.Get()) ui->ClosePausUI();
  Click();
}

void Pause::OnRestart() {
  Click();
  if (GameWorld* game = game_.Get()) game->RestartGame();
}

void Pause::OnVoice() {
  Click();
  AudioMgr* a = audio_.Get();
  if (!a) return;
  a->SetSoundSwitch(!a->soundSwitch());
  // Read back from the manager after the flip, so the mark follows the state it really holds.
  SetActive(SoundCloseIcon, !a->soundSwitch());
}

void Pause::OnMusic() {
  Click();
  AudioMgr* a = audio_.Get();
  if (!a) return;
  a->SetMusicSwitch(!a->musicSwitch());
  SetActive(MusicCloseIcon, !a->musicSwitch());
}

void Pause::OnHelp() {
  gameObject().SetActive(false);
  if (UIControl* ui = uiControl.Get()) ui->OpenHelpUI(true);
  Click();
}

}  // namespace hw
