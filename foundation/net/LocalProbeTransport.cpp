/*
 * Simulates probes by counting frames, with no request made; the address and time-out are ignored.
 * The offline setting is copied into each probe when it is sent.
 */
#include "foundation/net/LocalProbeTransport.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Engine.h"

namespace hw {
namespace {

class LocalProbe : public NetProbe {
 public:
  LocalProbe(const Engine& engine, bool offline)
      : engine_(engine), sentFrame_(engine.time().frameCount()), offline_(offline) {}
  NetProbeState state() const override {
    if (aborted) return NetProbeState::Failed;
    // A probe sent in frame 10 is pending through frame 10 and settled from frame 11. An abort
    // shows at once, as it is tested first.
    if (engine_.time().frameCount() <= sentFrame_) return NetProbeState::Pending;
    return offline_ ? NetProbeState::Failed : NetProbeState::Answered;
  }
  bool aborted = false;

 private:
  const Engine& engine_;
  std::int64_t sentFrame_;
  bool offline_;
};

}  // namespace

bool LocalProbeTransport::OfflineByEnvironment() {
  const char* v = std::getenv("HW_NETWORK");
  // Only this exact lower-case value counts; an unset variable means online.
  return v && std::string_view(v) == "offline";
}

std::shared_ptr<NetProbe> LocalProbeTransport::Send(const std::string&, float) {
  return std::make_shared<LocalProbe>(engine_, offline_);
}

void LocalProbeTransport::Abort(const std::shared_ptr<NetProbe>& probe) {
  if (auto* p = dynamic_cast<LocalProbe*>(probe.get())) p->aborted = true;
}

}  // namespace hw
