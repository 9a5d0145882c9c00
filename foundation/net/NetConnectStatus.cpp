/*
 * Runs reachability checks driven by timers. CheckNetStatus sends the probes and starts a check
 * timer, whose ticks call CheckStep until a result is known or the time runs out. All of these
 * ways end in Finish, which stores the result and raises the event. A running check timer is the
 * sign that a check is in progress.
 */
#include "foundation/net/NetConnectStatus.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/timer/ITimerMgr.h"

namespace hw {

NetProbeList NetProbeList::Load(const Resources& resources, const std::string& file) {
  std::optional<std::string> text = resources.LoadText(file);
  if (!text) {
    log::Warn("[NetConnectStatus]: no probe list at ", file, "; using the default addresses");
    return {};
  }
  return FromText(*text, file);
}

NetProbeList NetProbeList::FromText(const std::string& text, const std::string& file) {
  NetProbeList list;
  // With exceptions turned off, bad JSON gives a discarded value, which fails the object test
  // below.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* urls = doc.is_object() && doc.contains("urls") ? &doc["urls"] : nullptr;
  bool ok = urls && urls->is_array() && urls->size() == list.urls.size();
  // The list is taken whole or not at all: one bad address among the three brings back all the
  // defaults.
  for (std::size_t i = 0; ok && i < list.urls.size(); ++i) {
    const auto& u = (*urls)[i];
    ok = u.is_string() && u.get<std::string>().rfind("https://", 0) == 0;
  }
  if (!ok) {
    log::Warn("[NetConnectStatus]: ", file, " needs \"urls\": three https addresses; using the default addresses");
    return {};
  }
  for (std::size_t i = 0; i < list.urls.size(); ++i) list.urls[i] = (*urls)[i].get<std::string>();
  return list;
}

NetConnectStatus::NetConnectStatus(std::shared_ptr<ITimerMgr> timers, std::shared_ptr<ClientSetting> clientSetting,
                                   std::shared_ptr<NetProbeTransport> transport, NetProbeList probes)
    : testUrlArr(std::move(probes.urls)),
      timers_(std::move(timers)),
      clientSetting_(std::move(clientSetting)),
      transport_(std::move(transport)) {}

void NetConnectStatus::Begin() {
  // The status owns its timers, so a strong pointer in their callbacks would form a cycle and keep
  // it alive.
  std::weak_ptr<NetConnectStatus> self = weak_from_this();
  loopTimer_ = timers_->Register(
      interval,
      [self] {
        if (auto s = self.lock()) s->CheckNetStatus();
      },
      {}, true);
  CheckNetStatus();
}

void NetConnectStatus::CheckNetStatus() {
  if (checkTimer_) return;
  // Without a transport the list stays empty, and the first tick ends the check with false unless
  // the ad server is off.
  if (transport_)
    for (const std::string& url : testUrlArr) webRequestList_.push_back(transport_->Send(url, kProbeTimeout));
  std::weak_ptr<NetConnectStatus> self = weak_from_this();
  checkTimer_ = timers_->Register(
      kCheckTimeout,
      [self] {
        if (auto s = self.lock()) s->Finish(false);
      },
      [self](float) {
        if (auto s = self.lock()) s->CheckStep();
      });
}

void NetConnectStatus::CheckStep() {
  if (clientSetting_ && clientSetting_->GetEnableADServer() == ADEnum::None) {
    Finish(true);
    return;
  }
  // Failed probes are dropped first, so an empty list means that none can still answer.
  std::erase_if(webRequestList_, [](const auto& p) { return !p || p->state() == NetProbeState::Failed; });
  if (webRequestList_.empty()) {
    Finish(false);
    return;
  }
  for (const auto& p : webRequestList_)
    if (p->state() == NetProbeState::Answered) {
      Finish(true);
      return;
    }
}

void NetConnectStatus::Finish(bool result) {
#ifdef HW_DEBUG
  log::Debug("[NetConnectStatus.checkComplete]: ", result ? "True" : "False");
#endif
  // The timer and probes are cleared and the result stored before the event is raised, so a
  // handler reads the new value and may start another check. The event is raised even when the
  // result has not changed.
  if (checkTimer_) checkTimer_->Cancel();
  checkTimer_.reset();
  for (const auto& p : webRequestList_)
    if (transport_) transport_->Abort(p);
  webRequestList_.clear();
  canConnect_ = result;
  onChangeNetworkStatusEvent.Raise(result);
}

}  // namespace hw
