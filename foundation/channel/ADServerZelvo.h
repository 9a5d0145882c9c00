#pragma once
// The channel's ad server: shows full-screen ads through the channel bridge and ends each
// placement on the bridge's award answer or on PlayADError. An answer while no ad plays is
// logged and ignored, so a late answer cannot give one play a second finish.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Deps.h"
#include "foundation/channel/ChannelZelvoManager.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/net/INetConnectStatus.h"

namespace hw {

class ADServerZelvo : public IADServer {
 public:
  using Inject = Deps<INetConnectStatus, ChannelZelvoManager>;
  ADServerZelvo(std::shared_ptr<INetConnectStatus> netStatus, std::shared_ptr<ChannelZelvoManager> channelMgr);

  // The channel's scene id of a placement; "fld_2" for any value without one.
  static std::string SceneIdOf(ADPlacementEnum placement);

  ADPlacementEnum curPlacement = ADPlacementEnum::None;

  bool hasPlayingAD() const override { return hasPlayingAD_; }
  void LoadAD(ADPlacementEnum) override {}
  void PlayAD(ADPlacementEnum placement) override;
  void PlayADError() override;
  bool GetPlayableByPlacement(ADPlacementEnum placement) override;

 private:
  void adAwardSuccessEventCB(const ADAwardSuccessMsgZelvo& msg);

  std::shared_ptr<INetConnectStatus> netStatus_;
  Handle<ChannelZelvoManager> channelMgr_;
  ScopedConnection award_;
  bool hasPlayingAD_ = false;
};

}  // namespace hw
