/*
 * Covers the channel module used when no real ad network is present: first what its installer puts
 * into a container, then how the empty ad server behaves. The ad server depends on a timer manager
 * and a network status, and both are replaced here so that time and reachability change only when
 * a test changes them. A play raises its event at once and leaves a timer behind, and the finish
 * event comes out of a later Tick. The tests therefore follow one pattern: set the clock, tick,
 * then look at the recorded events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "foundation/channel/EmptyADServer.h"
#include "foundation/channel/EmptyChannelModuleInstaller.h"
#include "foundation/channel/IFAQServerProxy.h"
#include "foundation/channel/UserBehaviorUpload.h"
#include "foundation/net/NetConnectStatus.h"
#include "foundation/timer/ITimerClock.h"
#include "foundation/timer/TimerMgr.h"

namespace hw {
namespace {

// Time stands still until a test writes to game or real, so timer results do not depend on how
// fast the test runs.
class ManualClock : public ITimerClock {
 public:
  double GameTime() const override { return game; }
  double RealTime() const override { return real; }
  double game = 0;
  double real = 0;
};

class FixedNet : public INetConnectStatus {
 public:
  bool reachable = true;
  bool canConnect() const override { return reachable; }
  void CheckNetStatus() override {}
};

class EmptyChannelModuleTest : public ::testing::Test {
 protected:
  Engine engine{1};
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(clock);
  std::shared_ptr<Container> c = std::make_shared<Container>();
  // Counts runs of the factory method below, which shows both when the network status is made and
  // that it is made once.
  int netMade = 0;

  // The timer manager and network status are bound before FinishInstall, because that call already
  // creates the ad server, which needs both.
  void Install() {
    c->Bind<ITimerMgr, TimerMgr>().FromInstance(timers);
    c->Bind<INetConnectStatus, FixedNet>()
        .FromMethod([this] {
          ++netMade;
          return std::make_shared<FixedNet>();
        })
        .AsSingle();
    GameObject* node = engine.CreateGameObject("Project");
    EmptyChannelModuleInstaller().InstallBindings(*c, *node);
    c->FinishInstall();
  }
  // Disposes while the fixture still exists, since the bound factory method captured this.
  void TearDown() override { c->Dispose(); }
};

TEST_F(EmptyChannelModuleTest, BindsTheEmptyServerAndTheSilentUploaderAndNoFaqProxy) {
  Install();
  auto ad = c->Resolve<IADServer>();
  EXPECT_NE(dynamic_cast<EmptyADServer*>(ad.get()), nullptr);
  // Resolving again must give the same object, or subscribers and callers could end up on
  // different ad servers.
  EXPECT_EQ(c->Resolve<IADServer>(), ad);
  auto upload = c->Resolve<IUserBehaviorUpload>();
  EXPECT_NE(dynamic_cast<UserBehaviorUpload*>(upload.get()), nullptr);
  EXPECT_EQ(c->Resolve<IUserBehaviorUpload>(), upload);
  EXPECT_FALSE(c->HasBinding<IFAQServerProxy>());
  // Code that can live without the proxy asks with TryResolve and gets null.
  EXPECT_EQ(c->TryResolve<IFAQServerProxy>(), nullptr);
}

TEST_F(EmptyChannelModuleTest, TheNonLazyAdServerBringsTheLazyNetworkStatusInAtInstall) {
  Install();
  EXPECT_EQ(netMade, 1);
  c->Resolve<IADServer>();
  c->Resolve<INetConnectStatus>();
  EXPECT_EQ(netMade, 1);
}

class EmptyADServerTest : public ::testing::Test {
 protected:
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(clock);
  std::shared_ptr<FixedNet> net = std::make_shared<FixedNet>();
  std::shared_ptr<EmptyADServer> ad = std::make_shared<EmptyADServer>(timers, net);
  std::vector<ADPlacementEnum> played;
  std::vector<std::pair<ADPlacementEnum, bool>> finished;
  // Declared after the two lists its handlers write to, so it is destroyed before them.
  ConnectionBag subs;

  void SetUp() override {
    subs += ad->onADPlayEvent.Subscribe([this](ADPlacementEnum p) { played.push_back(p); });
    subs += ad->onADFinishedEvent.Subscribe(
        [this](const ADCloseMsg& m) { finished.emplace_back(m.placement, m.validity); });
  }
  // Takes an absolute game time, not a step: TickAt(0.05) twice in a row lets no time pass.
  void TickAt(double gameTime) {
    clock->game = gameTime;
    timers->Tick();
  }
};

TEST_F(EmptyADServerTest, PlayRaisesAtOnceAndFinishesWithRewardAfterATenthOfGameTime) {
  TickAt(0);
  ad->PlayAD(ADPlacementEnum::RewardBuffFromNpc);
  EXPECT_EQ(played, std::vector<ADPlacementEnum>{ADPlacementEnum::RewardBuffFromNpc});
  EXPECT_TRUE(finished.empty());
  // A pending finish does not count as a playing ad.
  EXPECT_FALSE(ad->hasPlayingAD());

  TickAt(0.05);
  EXPECT_TRUE(finished.empty());
  // The game clock stands still while paused: no finish however long it waits.
  TickAt(0.05);
  EXPECT_TRUE(finished.empty());
  TickAt(0.11);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], std::make_pair(ADPlacementEnum::RewardBuffFromNpc, true));
  // A repeating timer would add a second finish here.
  TickAt(1);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(EmptyADServerTest, AnErrorEndsTheLatestPlayWithoutRewardAndCancelsItsFinish) {
  TickAt(0);
  ad->PlayAD(ADPlacementEnum::RewardAD);
  ad->PlayAD(ADPlacementEnum::Coin1);
  // Two finishes are pending at this point. The error takes the later play, Coin1, and reports it
  // without waiting for a tick; the timer of RewardAD keeps running and fires at 0.2.
  ad->PlayADError();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], std::make_pair(ADPlacementEnum::Coin1, false));
  TickAt(0.2);
  // One finish per play: the failed one is not also rewarded later.
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_EQ(finished[1], std::make_pair(ADPlacementEnum::RewardAD, true));
}

TEST_F(EmptyADServerTest, PlayableFollowsTheNetworkForEveryPlacement) {
  // None is in the list on purpose: the answer depends on the network alone, not on the placement.
  for (auto p : {ADPlacementEnum::None, ADPlacementEnum::ResurgenceAD, ADPlacementEnum::Candy1}) {
    net->reachable = true;
    EXPECT_TRUE(ad->GetPlayableByPlacement(p));
    net->reachable = false;
    EXPECT_FALSE(ad->GetPlayableByPlacement(p));
  }
}

}  // namespace
}  // namespace hw
