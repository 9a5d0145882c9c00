/*
 * Checks how a set of three network probes is reduced to one reachable or unreachable result. A
 * hand-set clock drives the timers and a fake transport records what is sent, so no test waits or
 * touches the network. The usual path is Make, then setting probe states, then TickAt, after which
 * results holds the raised events in order. A separate test covers reading the probe addresses
 * from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/net/NetConnectStatus.h"
#include "foundation/timer/ITimerClock.h"
#include "foundation/timer/TimerMgr.h"

namespace hw {
namespace {

// Both times return the same value, so a timer advances alike whichever of the two it is based on.
class ManualClock : public ITimerClock {
 public:
  double GameTime() const override { return game; }
  double RealTime() const override { return game; }
  double game = 0;
};

struct FakeProbe : NetProbe {
  NetProbeState s = NetProbeState::Pending;
  bool aborted = false;
  NetProbeState state() const override { return s; }
};

// Keeps the probes in sending order, which lets a test set their outcome by index after the code
// under test has asked for them.
class FakeTransport : public NetProbeTransport {
 public:
  std::vector<std::shared_ptr<FakeProbe>> sent;
  std::vector<std::string> urls;
  std::shared_ptr<NetProbe> Send(const std::string& url, float) override {
    urls.push_back(url);
    sent.push_back(std::make_shared<FakeProbe>());
    return sent.back();
  }
  // The cast is valid because Send hands out nothing but FakeProbe objects.
  void Abort(const std::shared_ptr<NetProbe>& p) override { static_cast<FakeProbe&>(*p).aborted = true; }
};

class NetConnectStatusTest : public ::testing::Test {
 protected:
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(clock);
  std::shared_ptr<ClientSetting> setting = std::make_shared<ClientSetting>();
  std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
  std::shared_ptr<NetConnectStatus> status;
  std::vector<bool> results;
  // Declared last and therefore destroyed first, while status and results, which its callback
  // writes to, still exist.
  ScopedConnection sub;

  // The ad setting is in place before Begin, and so is the subscription, so that even an early
  // result is recorded. Begin sends the first three probes itself, which is why tests can index
  // sent right afterwards.
  void Make(ADEnum ad = ADEnum::AdNetA) {
    setting->enableADServer = ad;
    status = std::make_shared<NetConnectStatus>(timers, setting, transport);
    sub = status->onChangeNetworkStatusEvent.Subscribe([this](bool r) { results.push_back(r); });
    status->Begin();
  }
  void TickAt(double t) {
    clock->game = t;
    timers->Tick();
  }
  // Sets one whole check of three probes: first is 0 for the first check and 3 for the second.
  void Answer(std::size_t first, NetProbeState s) {
    for (std::size_t i = first; i < first + 3; ++i) transport->sent[i]->s = s;
  }
};

TEST_F(NetConnectStatusTest, TwoCallsInOneFrameSendOneSetOfThreeProbes) {
  Make();
  status->CheckNetStatus();
  status->CheckNetStatus();
  // The check started by Begin and both explicit calls share one set of three. Until an outcome is
  // known the state counts as connected and no event is raised.
  EXPECT_EQ(transport->sent.size(), 3u);
  EXPECT_EQ(transport->urls, (std::vector<std::string>(status->testUrlArr.begin(), status->testUrlArr.end())));
  EXPECT_TRUE(status->canConnect());
  EXPECT_TRUE(results.empty());
}

TEST_F(NetConnectStatusTest, ProbeOutcomesDecideTheCheck) {
  // One answer is enough for true, and three failures give false at once. Pending probes give
  // nothing at 1 s and false at 5 s.
  struct Case {
    const char* name;
    std::vector<NetProbeState> states;  // per probe, as the tick sees them
    double tickAt;
    std::vector<bool> expected;
  };
  using S = NetProbeState;
  const Case cases[] = {
      {"a server error answers while two time out", {S::Answered, S::Failed, S::Failed}, 1, {true}},
      {"every probe failing", {S::Failed, S::Failed, S::Failed}, 1, {false}},
      {"nothing yet", {S::Pending, S::Pending, S::Pending}, 1, {}},
      {"no answer within 5 s", {S::Pending, S::Pending, S::Pending}, 5, {false}},
      // The tick sees the answer before the time-out completes, and raises once.
      {"an answer in the time-out's tick", {S::Pending, S::Answered, S::Pending}, 5, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    // Each case builds a new status, so the old probes are dropped to make indexes 0 to 2 refer to
    // the new ones, and the clock restarts to measure the 5 s from zero.
    transport->sent.clear();
    clock->game = 0;
    Make();
    TickAt(0);
    for (std::size_t i = 0; i < 3; ++i) transport->sent[i]->s = c.states[i];
    TickAt(c.tickAt);
    // A further tick would expose a result that is raised twice.
    TickAt(c.tickAt + 0.1);
    EXPECT_EQ(results, c.expected);
    if (!c.expected.empty()) {
      EXPECT_EQ(status->canConnect(), c.expected.back());
      EXPECT_FALSE(status->checking());
    }
  }
}

TEST_F(NetConnectStatusTest, WithoutAnAdServerEveryCheckIsReachableAtItsFirstTickAndAbortsTheProbes) {
  Make(ADEnum::None);
  // The probes are made to fail so that the true below can only come from the missing ad server,
  // not from an answer.
  Answer(0, NetProbeState::Failed);
  TickAt(0.016);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(transport->sent[0]->aborted);
}

TEST_F(NetConnectStatusTest, AFailedCheckIsRememberedAndTheNextCheckRunsEveryFiveMinutes) {
  Make();
  Answer(0, NetProbeState::Failed);
  TickAt(0.1);
  EXPECT_FALSE(status->canConnect());
  TickAt(299);
  EXPECT_EQ(transport->sent.size(), 3u);
  // Five minutes are 300 s: at 299 there are still three probes, at 300.1 the second set makes
  // six.
  TickAt(300.1);
  ASSERT_EQ(transport->sent.size(), 6u);
  Answer(3, NetProbeState::Answered);
  TickAt(300.2);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(status->canConnect());
}

TEST(NetProbeListTest, ABadListWarnsNamingTheFileAndKeepsTheDefaults) {
  NetProbeList defaults;
  // The texts fail in turn as invalid JSON, as a list with one address instead of three, and for a
  // first address that is not https. One bad address rejects the whole list, not just that entry.
  for (const char* text :
       {"not json", R"({"urls": ["https://a/"]})", R"({"urls": ["http://a/", "https://b/", "https://c/"]})"}) {
    SCOPED_TRACE(text);
    int before = log::WarningCount();
    NetProbeList list = NetProbeList::FromText(text, "data/odd_probes.json");
    EXPECT_GT(log::WarningCount(), before);
    EXPECT_NE(log::LastWarning().find("data/odd_probes.json"), std::string::npos);
    EXPECT_EQ(list.urls, defaults.urls);
  }
  NetProbeList ok = NetProbeList::FromText(R"({"urls": ["https://a/", "https://b/", "https://c/"]})", "x");
  EXPECT_EQ(ok.urls[2], "https://c/");
}

}  // namespace
}  // namespace hw
