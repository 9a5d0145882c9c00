#pragma once
// The ad server of builds without the channel: shows nothing and reports every ad as
// watched 0.1 s of game time after it was asked for (so the finish waits while the game is
// paused). Ads are playable whenever the network is reachable. A play error ends the
// placement without reward and cancels the pending finish, so one play never ends twice.
#include <memory>

#include "engine/di/Deps.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/timer/ITimerMgr.h"

namespace hw {

class EmptyADServer : public IADServer, public std::enable_shared_from_this<EmptyADServer> {
 public:
  static constexpr float kFinishDelay = 0.1f;

  using Inject = Deps<ITimerMgr, INetConnectStatus>;
  EmptyADServer(std::shared_ptr<ITimerMgr> timers, std::shared_ptr<INetConnectStatus> netStatus);

  ADPlacementEnum curPlacement = ADPlacementEnum::None;

  bool hasPlayingAD() const override { return false; }
  void LoadAD(ADPlacementEnum) override {}
  void PlayAD(ADPlacementEnum placement) override;
  void PlayADError() override;
  bool GetPlayableByPlacement(ADPlacementEnum placement) override;

 private:
  std::shared_ptr<ITimerMgr> timers_;
  std::shared_ptr<INetConnectStatus> netStatus_;
  std::shared_ptr<ITimer> pendingFinish_;
};

}  // namespace hw
