/*
 * Wraps an engine HTTP request as a probe. The probe keeps no state of its own but translates the
 * request's status at each query, so callers poll it.
 */
#include "foundation/net/HttpProbeTransport.h"

#include "engine/net/HttpClient.h"

namespace hw {
namespace {

class HttpProbe : public NetProbe {
 public:
  NetProbeState state() const override {
    if (!request) return NetProbeState::Failed;
    switch (request->status()) {
      case HttpStatus::Pending:
        return NetProbeState::Pending;
      case HttpStatus::Done:
        return NetProbeState::Answered;
      // Statuses other than Pending and Done all count as failure.
      default:
        return NetProbeState::Failed;
    }
  }
  std::shared_ptr<HttpRequest> request;
};

}  // namespace

std::shared_ptr<NetProbe> HttpProbeTransport::Send(const std::string& url, float timeoutSeconds) {
  auto probe = std::make_shared<HttpProbe>();
  probe->request = HttpClient::Of(engine_).Get(url, timeoutSeconds);
  return probe;
}

void HttpProbeTransport::Abort(const std::shared_ptr<NetProbe>& probe) {
  auto* p = dynamic_cast<HttpProbe*>(probe.get());
  // Null probes, those of another transport and finished requests are left alone.
  if (p && p->request && !p->request->isDone()) HttpClient::Of(engine_).Abort(p->request);
}

}  // namespace hw
