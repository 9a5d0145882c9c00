/*
 * Fills the result panel and routes its buttons. SetVictory takes the outcome, hides the buttons,
 * starts the delay timer, writes the distance and record, and unlocks an item; ShowButtons later
 * picks the buttons from isWin, the day's config and the revive count. Restart and next day both
 * lead to OpenRewardUI, while the free revive goes straight to LevelControl. The other revive
 * takes a detour: the press only sets a flag and asks for a network check, and the status event
 * finishes the job in checkNetworkForResurgence.
 */
#include "run/ui/EndUI.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/net/NetConnectStatus.h"
#include "foundation/store/LocalStore.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/ui/ILongPress.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "foundation/ui/StartButton.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "run/level/LevelControl.h"
#include "run/ui/EndGameRewarUI.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"

namespace hw {
namespace {
void SetButtonActive(const Handle<StartButton>& b, bool active) {
  if (StartButton* s = b.Get()) s->gameObject().SetActive(active);
}
}  // namespace

void EndUI::InitDP(Container& container) {
  SetCollaborators({HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<IFatherStatus>()),
                    container.TryResolve<NetConnectStatus>(), HandleOf(container.TryResolve<IFatherGameControl>()),
                    HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<UIControl>()),
                    container.TryResolve<IADServer>(), HandleOf(container.TryResolve<DayLevelMgr>()),
                    container.TryResolve<IEquipStore>(), HandleOf(container.TryResolve<ScreenMessageMgr>())});
}

void EndUI::SetCollaborators(Collaborators c) { c_ = std::move(c); }

// std::nearbyint follows the current rounding mode, by default ties to even: 12.5 gives 12 and
// 13.5 gives 14, where std::round would give 13 and 14.
int EndUI::RoundDistance(float distance) { return static_cast<int>(std::nearbyint(distance)); }

// Callbacks capture handles, not pointers, so one that fires after the panel or button is gone
// finds null and does nothing. The completion link is made even without a long-press part, because
// Update can complete a button directly.
void EndUI::Wire(const Handle<StartButton>& button, void (EndUI::*onComplete)()) {
  StartButton* b = button.Get();
  if (!b) return;
  Handle<EndUI> self = GetHandle<EndUI>();
  Handle<StartButton> bh = button;
  if (ILongPress* lp = b->longPress.Get()) {
    buttonLinks_.push_back(lp->onDownEvent.Subscribe([self, bh] {
      if (StartButton* s = bh.Get()) s->PressDown();
      if (EndUI* ui = self.Get()) ui->playClick();
    }));
    buttonLinks_.push_back(lp->onUpEvent.Subscribe([bh] {
      if (StartButton* s = bh.Get()) s->PressUp();
    }));
  }
  buttonLinks_.push_back(b->onCloseCompleteEvent.Subscribe([self, onComplete] {
    if (EndUI* ui = self.Get()) (ui->*onComplete)();
  }));
}

void EndUI::OnCreated() {
  Wire(startBtn, &EndUI::OpenRewardUI);
  Wire(nextDayBtn, &EndUI::OpenRewardUI);
  Wire(resurgenceNoADBtn, &EndUI::FreeResurgence);
  // This button acts on the press itself, so it skips Wire and has no completion link.
  if (StartButton* b = resurgenceBtn.Get())
    if (ILongPress* lp = b->longPress.Get())
      buttonLinks_.push_back(lp->onDownEvent.Subscribe([h = GetHandle<EndUI>()] {
        if (EndUI* ui = h.Get()) ui->onPressResurgenceBtnDown();
      }));
}

// Capturing the bare this is sound only because OnDisable drops the link; a disabled panel gets no
// network reports.
void EndUI::OnEnable() {
  if (c_.netStatus)
    netLink_ = c_.netStatus->onChangeNetworkStatusEvent.Subscribe([this](bool ok) { checkNetworkForResurgence(ok); });
}

void EndUI::OnDisable() { netLink_.Disconnect(); }

void EndUI::OnDestroy() {
  BaseUI::OnDestroy();
  if (btnTimer_) btnTimer_->Cancel();
}

void EndUI::SetVictory(bool victory, bool firstPass) {
  // Kept at once: Space can open the reward screen before the buttons show.
  hasFirstPass = firstPass;
  isWin = victory;
  if (GameObject* g = win.Get()) g->SetActive(victory);
  if (GameObject* g = lose.Get()) g->SetActive(!victory);
  for (auto* b : {&startBtn, &nextDayBtn, &resurgenceBtn, &resurgenceNoADBtn}) SetButtonActive(*b, false);

  // A second call restarts the delay, so two timers never compete to show buttons.
  if (btnTimer_) btnTimer_->Cancel();
  btnTimer_ = TimerUtil::AttachTimer(GetHandle(), kButtonDelay, [h = GetHandle<EndUI>()] {
    if (EndUI* ui = h.Get()) ui->ShowButtons();
  });

  IFatherStatus* status = c_.walkRecord.Get();
  int distance = RoundDistance(status ? status->SumDistance() : 0);
  i18nUtil::SetTextToken("METER", std::to_string(distance));
  if (Text* t = walkRecord.Get()) t->SetText("ui/meter");

  // The HasKey test lets a first run of 0 be stored too. With 120 stored, 95 changes nothing and
  // 130 replaces it. This happens before OpenRewardUI can run for this result, so the stored best
  // already includes this run.
  if (!LocalStore::HasKey(kRecordKey) || distance > LocalStore::GetInt(kRecordKey, 0))
    LocalStore::SetInt(kRecordKey, distance);

  const DayLevelConfig* day = nullptr;
  if (DayLevelMgr* mgr = c_.dayMgr.Get()) day = mgr->GetCurDayConfig();
  if (victory && day && c_.equipStore)
    for (const EquipStoreItemInfo& item : c_.equipStore->GetAllItem())
      if (item.goodsInfo.unlockDay == day->dayNum && item.locked) {
        c_.equipStore->UnlockItem(item.goodsInfo.itemTemplateId);
        // One unlock per victory: further locked items of the same day wait for another win.
        break;
      }
}

// Relies on SetVictory having hidden all four buttons. A victory leaves next day alone; a defeat
// with no revive used shows restart and the paid revive; after one revive, restart alone. A defeat
// on a free-revive day shows just the free button, whatever the revive count.
void EndUI::ShowButtons() {
  SetButtonActive(startBtn, !isWin);
  SetButtonActive(nextDayBtn, isWin);
  const DayLevelConfig* day = nullptr;
  if (DayLevelMgr* mgr = c_.dayMgr.Get()) day = mgr->GetCurDayConfig();
  if (!isWin && day && day->canNoADResurgence) {
    SetButtonActive(resurgenceNoADBtn, true);
    SetButtonActive(startBtn, false);
  } else {
    SetButtonActive(resurgenceBtn, true);
  }
  GameWorld* game = c_.game.Get();
  if (isWin || (game && game->resurgenceCount() > 0)) SetButtonActive(resurgenceBtn, false);
}

void EndUI::OpenRewardUI() {
  EndGameRewarUI* reward = endGameRewardUI.Get();
  if (!reward) return;
  GameObject* w = win.Get();
  reward->gameObject().SetActive(true);
  // The outcome is read from the victory art's active flag, not isWin, so an unset win handle
  // counts as a defeat.
  reward->init(w && w->activeSelf(), hasFirstPass);
}

void EndUI::FreeResurgence() {
  if (LevelControl* level = c_.levelCtl.Get()) level->ResurgenceGame(false);
}

void EndUI::onPressResurgenceBtnDown() {
  // Set before the check, so that a status event raised inside CheckNetStatus already sees the
  // press.
  isResurgenceBtnDown = true;
  playClick();
  if (c_.netStatus) c_.netStatus->CheckNetStatus();
}

// Runs on every status event while enabled, not just the answer to a press, so the flag filters
// out unrelated reports. A living father also ends it, as there is nobody to revive.
void EndUI::checkNetworkForResurgence(bool reachable) {
  IFatherGameControl* father = c_.father.Get();
  if ((father && father->IsAlive()) || !isResurgenceBtnDown) return;
  if (!reachable) {
    if (ScreenMessageMgr* tips = c_.screenMessage.Get()) tips->ShowNetworkTips();
    return;
  }
  GameWorld* game = c_.game.Get();
  if (!isWin && (!game || game->resurgenceCount() <= 0)) {
    if (LevelControl* level = c_.levelCtl.Get()) level->ResurgenceGame(true);
    // The press is used up here; otherwise the next network change could ask for another revive.
    isResurgenceBtnDown = false;
  }
}

void EndUI::Update() {
  const Input* input = engine().GetService<Input>();
  StartButton* b = startBtn.Get();
  if (!input || !b) return;
  // A desktop aid: Space works the restart button, shown or not. A hidden button plays no
  // release animation, so its release completes at once.
  if (input->GetKeyUp("Space")) {
    if (b->gameObject().activeInHierarchy())
      b->PressUp();
    else
      b->onCloseComplete();
  }
  if (input->GetKeyDown("Space")) {
    b->PressDown();
    // PressDown is called directly, past the long-press event that Wire links to the sound, so the
    // click is played here.
    playClick();
  }
}

void EndUI::playClick() {
  if (UIControl* ui = c_.uiCtl.Get()) ui->playClickBtnCommonAudio();
}

}  // namespace hw
