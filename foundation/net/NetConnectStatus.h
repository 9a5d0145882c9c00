#pragma once
// Whether the network was reachable at the last check. A check sends three probes and ends
// at the first answer (true), when every probe has failed (false) or after 5 s of game time
// (false); checks repeat every 300 s. While a check runs, another request joins it. With
// the ad server switched off (None) every check ends with true at its first tick.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/net/NetProbe.h"

namespace hw {

class ClientSetting;
class ITimer;
class ITimerMgr;
class Resources;

// The three probe addresses, from assets/data.
struct NetProbeList {
  static constexpr const char* kDefaultFile = "data/net_probes.json";
  std::array<std::string, 3> urls{"https://www.wikipedia.org/", "https://www.debian.org/", "https://www.kernel.org/"};

  // The file's list; the defaults, with a warning naming the file, when it is missing or bad.
  static NetProbeList Load(const Resources& resources, const std::string& file = kDefaultFile);
  static NetProbeList FromText(const std::string& text, const std::string& file);
};

class NetConnectStatus : public INetConnectStatus, public std::enable_shared_from_this<NetConnectStatus> {
 public:
  static constexpr float kProbeTimeout = 5;
  static constexpr float kCheckTimeout = 5;

  NetConnectStatus(std::shared_ptr<ITimerMgr> timers, std::shared_ptr<ClientSetting> clientSetting,
                   std::shared_ptr<NetProbeTransport> transport, NetProbeList probes = {});
  // Registers the periodic check and starts the first one (a separate step: both need
  // shared_from_this).
  void Begin();

  float interval = 300;
  std::array<std::string, 3> testUrlArr;
  Event<bool> onChangeNetworkStatusEvent;

  bool canConnect() const override { return canConnect_; }
  void CheckNetStatus() override;
  bool checking() const { return checkTimer_ != nullptr; }

 private:
  void CheckStep();
  void Finish(bool result);

  std::shared_ptr<ITimerMgr> timers_;
  std::shared_ptr<ClientSetting> clientSetting_;
  std::shared_ptr<NetProbeTransport> transport_;
  std::shared_ptr<ITimer> checkTimer_;
  std::shared_ptr<ITimer> loopTimer_;
  std::vector<std::shared_ptr<NetProbe>> webRequestList_;
  bool canConnect_ = true;
};

}  // namespace hw
