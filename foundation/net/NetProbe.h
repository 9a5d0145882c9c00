#pragma once
// One reachability probe (an HTTPS GET of a home page) and what sends it. The window build
// sends real requests; headless runs and tests use transports that answer in a known frame,
// so a replay stays exact.
#include <memory>
#include <string>

namespace hw {

enum class NetProbeState { Pending, Answered, Failed };

class NetProbe {
 public:
  virtual ~NetProbe() = default;
  // Answered: the server replied, with any HTTP status. Failed: a network error or time-out.
  virtual NetProbeState state() const = 0;
};

class NetProbeTransport {
 public:
  virtual ~NetProbeTransport() = default;
  virtual std::shared_ptr<NetProbe> Send(const std::string& url, float timeoutSeconds) = 0;
  virtual void Abort(const std::shared_ptr<NetProbe>& probe) = 0;
};

}  // namespace hw
