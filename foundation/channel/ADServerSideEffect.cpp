/*
 * Ties the ad server's play and finish events to the temporary mute, fetching the audio manager
 * through its handle at each event so that an absent one is skipped.
 */
#include "foundation/channel/ADServerSideEffect.h"

namespace hw {

ADServerSideEffect::ADServerSideEffect(std::shared_ptr<IADServer> adServer, std::shared_ptr<AudioMgr> audioMgr)
    : adServer_(std::move(adServer)) {
  if (audioMgr) audioMgr_ = audioMgr->GetHandle<AudioMgr>();
  if (!adServer_) return;
  play_ = adServer_->onADPlayEvent.Subscribe([this](ADPlacementEnum) {
    if (AudioMgr* a = audioMgr_.Get()) a->MuteByTemp();
  });
  finished_ = adServer_->onADFinishedEvent.Subscribe([this](const ADCloseMsg&) {
    if (AudioMgr* a = audioMgr_.Get()) a->UnmuteByTemp();
  });
}

}  // namespace hw
