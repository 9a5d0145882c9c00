#pragma once
// Probes sent as real HTTPS GETs through the engine's HTTP client (the window build).
#include "foundation/net/NetProbe.h"

namespace hw {

class Engine;

class HttpProbeTransport : public NetProbeTransport {
 public:
  explicit HttpProbeTransport(Engine& engine) : engine_(engine) {}
  std::shared_ptr<NetProbe> Send(const std::string& url, float timeoutSeconds) override;
  void Abort(const std::shared_ptr<NetProbe>& probe) override;

 private:
  Engine& engine_;
};

}  // namespace hw
