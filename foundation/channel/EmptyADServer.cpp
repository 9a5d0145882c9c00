/*
 * Plays no real ad: a play is announced, then finishes as rewarded after kFinishDelay, or as
 * unrewarded at once through PlayADError.
 */
#include "foundation/channel/EmptyADServer.h"

#include "foundation/net/INetConnectStatus.h"
#include "foundation/timer/ITimerMgr.h"

namespace hw {

EmptyADServer::EmptyADServer(std::shared_ptr<ITimerMgr> timers, std::shared_ptr<INetConnectStatus> netStatus)
    : timers_(std::move(timers)), netStatus_(std::move(netStatus)) {}

void EmptyADServer::PlayAD(ADPlacementEnum placement) {
  onADPlayEvent.Raise(placement);
  curPlacement = placement;
  // A weak pointer keeps the timer from prolonging the server's life; the server must be owned by
  // a shared_ptr for it to lock.
  std::weak_ptr<EmptyADServer> self = weak_from_this();
  pendingFinish_ = timers_->Register(kFinishDelay, [self, placement] {
    if (auto live = self.lock()) live->onADFinishedEvent.Raise(ADCloseMsg{placement, true});
  });
}

void EmptyADServer::PlayADError() {
  // Cancelled first, so the failed play does not also finish as rewarded.
  if (pendingFinish_) pendingFinish_->Cancel();
  pendingFinish_.reset();
  onADFinishedEvent.Raise(ADCloseMsg{curPlacement, false});
}

bool EmptyADServer::GetPlayableByPlacement(ADPlacementEnum) { return netStatus_ && netStatus_->canConnect(); }

}  // namespace hw
