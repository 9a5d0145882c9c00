#pragma once
// Probes that never leave the machine: each is answered at the frame after it was sent, or
// fails then when the network is set offline (HW_NETWORK=offline).
#include "foundation/net/NetProbe.h"

namespace hw {

class Engine;

class LocalProbeTransport : public NetProbeTransport {
 public:
  LocalProbeTransport(Engine& engine, bool offline) : engine_(engine), offline_(offline) {}
  // Offline when the environment says HW_NETWORK=offline.
  static bool OfflineByEnvironment();

  std::shared_ptr<NetProbe> Send(const std::string& url, float timeoutSeconds) override;
  void Abort(const std::shared_ptr<NetProbe>& probe) override;

 private:
  Engine& engine_;
  bool offline_;
};

}  // namespace hw
