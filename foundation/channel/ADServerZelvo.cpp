/*
 * Turns a placement into a channel scene id, asks the bridge to show it, and reports the end
 * through onADFinishedEvent. The flag hasPlayingAD_ links the two halves: PlayAD sets it, and the
 * award callback or PlayADError clears it. The bridge's answer carries no placement, so the finish
 * message takes it from curPlacement.
 */
#include "foundation/channel/ADServerZelvo.h"

#include "engine/core/Log.h"

namespace hw {

ADServerZelvo::ADServerZelvo(std::shared_ptr<INetConnectStatus> netStatus,
                             std::shared_ptr<ChannelZelvoManager> channelMgr)
    : netStatus_(std::move(netStatus)) {
  if (channelMgr) {
    channelMgr_ = channelMgr->GetHandle<ChannelZelvoManager>();
    award_ = channelMgr->adAwardSuccessEvent.Subscribe(
        [this](const ADAwardSuccessMsgZelvo& msg) { adAwardSuccessEventCB(msg); });
  }
}

std::string ADServerZelvo::SceneIdOf(ADPlacementEnum placement) {
  switch (placement) {
    case ADPlacementEnum::RewardAD:
      return "fld_1";
    case ADPlacementEnum::ResurgenceAD:
      return "fld_2";
    case ADPlacementEnum::RewardBuffFromNpc:
      return "fld_3";
    case ADPlacementEnum::DoubleRewardEndGame:
      return "fld_4";
    case ADPlacementEnum::Coin1:
      return "fld_5";
    case ADPlacementEnum::Candy1:
      return "fld_6";
    default:
      return "fld_2";
  }
}

void ADServerZelvo::PlayAD(ADPlacementEnum placement) {
  curPlacement = placement;
  // Placement and flag are set before the event and the bridge call, so listeners see the ad as
  // playing and an answer given during the call is accepted.
  hasPlayingAD_ = true;
  std::string sceneId = SceneIdOf(placement);
  onADPlayEvent.Raise(placement);
  if (ChannelZelvoManager* mgr = channelMgr_.Get()) mgr->ShowFullScreenAD(sceneId);
}

void ADServerZelvo::adAwardSuccessEventCB(const ADAwardSuccessMsgZelvo& msg) {
  if (!hasPlayingAD_) {
    log::Warn("ADServerZelvo.adAwardSuccessEventCB: an award while no ad plays; ignored");
    return;
  }
  // Cleared before the event, so a listener that starts another ad from the finish keeps its new
  // flag.
  hasPlayingAD_ = false;
  log::Info("ADServerZelvo.adAwardSuccessEventCB");
  onADFinishedEvent.Raise(ADCloseMsg{curPlacement, msg.adAwardSuccess});
}

void ADServerZelvo::PlayADError() {
  // With the flag down, an award that still arrives for this play is ignored.
  hasPlayingAD_ = false;
  log::Info("ADServerZelvo.PlayADError");
  onADFinishedEvent.Raise(ADCloseMsg{curPlacement, false});
}

bool ADServerZelvo::GetPlayableByPlacement(ADPlacementEnum) { return netStatus_ && netStatus_->canConnect(); }

}  // namespace hw
