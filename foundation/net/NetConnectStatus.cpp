#include "foundation/net/NetConnectStatus.h"

namespace hw {

void NetConnectStatus::CheckNetStatus() {
  canConnect_ = true;
  onChangeNetworkStatusEvent.Raise(true);
}

}  // namespace hw
