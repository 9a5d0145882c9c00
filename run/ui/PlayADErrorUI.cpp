/*
 * Follows the ad server's two events: play shows the overlay and starts a timer, finish cancels it
 * and hides the overlay. While the timer runs, each tick also compares real time with the previous
 * tick. Either the timer's end or too long a gap leads to SwitchToPlayErrorStatus, which offers
 * the confirm button.
 */
#include "run/ui/PlayADErrorUI.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/timer/TimerUtil.h"

namespace hw {
namespace {
void SetActive(const Handle<GameObject>& h, bool active) {
  if (GameObject* g = h.Get()) g->SetActive(active);
}
}  // namespace

void PlayADErrorUI::InitDP(Container& container) { SetAdServer(container.TryResolve<IADServer>()); }

// Old links go first, so a replaced server can no longer drive the overlay, and a null one leaves
// it unsubscribed.
void PlayADErrorUI::SetAdServer(std::shared_ptr<IADServer> adServer) {
  adServer_ = std::move(adServer);
  play_.Disconnect();
  finished_.Disconnect();
  if (!adServer_) return;
  play_ = adServer_->onADPlayEvent.Subscribe([this](ADPlacementEnum p) { OnADPlayEventCB(p); });
  finished_ = adServer_->onADFinishedEvent.Subscribe([this](const ADCloseMsg& m) { OnADFinishedEventCB(m); });
}

void PlayADErrorUI::OnCreated() {
  if (Button* b = confirmBtn.Get())
    b->onClick.AddListener([h = GetHandle<PlayADErrorUI>()] {
      if (PlayADErrorUI* ui = h.Get()) ui->OnClickConfirmBtnCB();
    });
  SetActive(showNode, false);
}

double PlayADErrorUI::Now() const { return realClock ? realClock() : engine().time().realtimeSinceStartup(); }

void PlayADErrorUI::OnADPlayEventCB(ADPlacementEnum) {
  SetActive(showNode, true);
  SetActive(loadingAnimationImage, true);
  SetActive(playingTxt, true);
  SetActive(playErrorTxt, false);
  if (Button* b = confirmBtn.Get()) b->gameObject().SetActive(false);
  // The first tick measures its gap from here, not from an earlier ad's last tick.
  errorTimerUpdateLastTime_ = Now();
  CancelTimer();
  Handle<PlayADErrorUI> self = GetHandle<PlayADErrorUI>();
  tickTimer_ = TimerUtil::AttachTimer(
      GetHandle(), playingDuration,
      [self] {
        if (PlayADErrorUI* ui = self.Get()) ui->SwitchToPlayErrorStatus();
      },
      [self](float) {
        if (PlayADErrorUI* ui = self.Get()) ui->tickUpdateCB();
      });
}

void PlayADErrorUI::tickUpdateCB() {
  double now = Now();
  if (now - errorTimerUpdateLastTime_ > playingDuration) {
    CancelTimer();
    SwitchToPlayErrorStatus();
  }
  errorTimerUpdateLastTime_ = now;
}

void PlayADErrorUI::SwitchToPlayErrorStatus() {
  SetActive(loadingAnimationImage, false);
  SetActive(playingTxt, false);
  SetActive(playErrorTxt, true);
  if (Button* b = confirmBtn.Get()) b->gameObject().SetActive(true);
}

bool PlayADErrorUI::errorShown() const {
  GameObject* node = showNode.Get();
  GameObject* err = playErrorTxt.Get();
  return node && node->activeSelf() && err && err->activeSelf();
}

// The overlay stays up here; hiding it is left to OnADFinishedEventCB.
void PlayADErrorUI::OnClickConfirmBtnCB() {
  if (adServer_) adServer_->PlayADError();
}

void PlayADErrorUI::OnADFinishedEventCB(const ADCloseMsg&) {
  CancelTimer();
  if (GameObject* node = showNode.Get(); node && node->activeSelf()) node->SetActive(false);
}

void PlayADErrorUI::CancelTimer() {
  if (tickTimer_) tickTimer_->Cancel();
  tickTimer_.reset();
}

void PlayADErrorUI::OnDestroy() { CancelTimer(); }

}  // namespace hw
