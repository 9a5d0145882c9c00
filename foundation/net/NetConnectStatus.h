#pragma once
// Stand-in for the network status until its probes are built: the network always counts as
// reachable and every check finishes at once with true.
#include "engine/core/Event.h"
#include "foundation/net/INetConnectStatus.h"

namespace hw {

class NetConnectStatus : public INetConnectStatus {
 public:
  // Raised with the result at the end of every check.
  Event<bool> onChangeNetworkStatusEvent;

  bool canConnect() const override { return canConnect_; }
  void CheckNetStatus() override;

 private:
  bool canConnect_ = true;
};

}  // namespace hw
