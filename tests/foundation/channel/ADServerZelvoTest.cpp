/*
 * Follows an ad from the request to its result. ADServerZelvo asks the channel manager's native
 * bridge to show a scene id, the answer comes back to the manager as a message, and the server
 * then raises one finished event with the placement and whether a reward is due. The fixture
 * records both ends, the calls to the bridge and the finished events. Later tests put the desktop
 * bridge in place of the recording one and tie the game's mute to the same events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/channel/ADAwardSuccessMsgZelvo.h"
#include "foundation/channel/ADServerSideEffect.h"
#include "foundation/channel/ADServerZelvo.h"
#include "foundation/channel/ChannelZelvoManager.h"
#include "foundation/channel/DesktopNativeBlend.h"
#include "foundation/store/LocalStore.h"
#include "tests/support/TimerFixture.h"

namespace hw::test {
namespace {

// Answers nothing by itself, so an ad stays open until the test sends a message or an error.
class RecordingBlend : public IChannelZelvoNativeBlend {
 public:
  std::vector<std::string> calls;
  void ShowFullScreenAD(const std::string& id) override { calls.push_back("ad " + id); }
  void ShowSDKMainUI() override { calls.push_back("sdk"); }
  void ShowFAQUI() override { calls.push_back("faq"); }
};

// Reports a connection at all times, which keeps the network out of the results.
class FixedNet : public INetConnectStatus {
 public:
  bool canConnect() const override { return true; }
  void CheckNetStatus() override {}
};

class ADServerZelvoTest : public TimerFixture {
 protected:
  std::shared_ptr<RecordingBlend> blend = std::make_shared<RecordingBlend>();
  ChannelZelvoManager* mgr = nullptr;
  std::shared_ptr<ADServerZelvo> ad;
  std::vector<std::pair<ADPlacementEnum, bool>> finished;
  ScopedConnection sub;

  void SetUp() override {
    // The object carries the name under which the desktop bridge addresses the manager; under
    // another name its answers would not arrive.
    GameObject* g = engine.CreateGameObject(DesktopNativeBlend::kManagerObject);
    mgr = g->AddComponent<ChannelZelvoManager>();
    mgr->nativeBlend = blend;
    ad = std::make_shared<ADServerZelvo>(std::make_shared<FixedNet>(),
                                         std::static_pointer_cast<ChannelZelvoManager>(mgr->shared_from_this()));
    sub = ad->onADFinishedEvent.Subscribe(
        [this](const ADCloseMsg& m) { finished.emplace_back(m.placement, m.validity); });
  }
};

TEST_F(ADServerZelvoTest, EachPlacementAsksForItsSceneId) {
  // None and the undeclared value 42 have no scene of their own and use fld_2, the id of
  // ResurgenceAD.
  const std::pair<ADPlacementEnum, const char*> cases[] = {
      {ADPlacementEnum::RewardAD, "fld_1"},
      {ADPlacementEnum::ResurgenceAD, "fld_2"},
      {ADPlacementEnum::RewardBuffFromNpc, "fld_3"},
      {ADPlacementEnum::DoubleRewardEndGame, "fld_4"},
      {ADPlacementEnum::Coin1, "fld_5"},
      {ADPlacementEnum::Candy1, "fld_6"},
      {ADPlacementEnum::None, "fld_2"},
      {static_cast<ADPlacementEnum>(42), "fld_2"},
  };
  for (auto [placement, id] : cases) {
    blend->calls.clear();
    // No ad is finished between the rounds, so this also shows that a new request goes out while
    // the last one is still open.
    ad->PlayAD(placement);
    EXPECT_EQ(blend->calls, std::vector<std::string>{std::string("ad ") + id});
  }
}

TEST_F(ADServerZelvoTest, TheAwardTextDecidesTheRewardAndLateOrCloseMessagesEndNothing) {
  struct Case {
    const char* text;
    bool rewarded;
  };
  // Only the JSON value true earns the reward. A missing field, the string "yes" and text that
  // does not parse count as no reward, yet still end the ad.
  const Case cases[] = {{R"({"adAwardSuccess":true})", true},
                        {R"({"adAwardSuccess":false})", false},
                        {R"({})", false},
                        {R"({"adAwardSuccess":"yes"})", false},
                        {"not json", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    finished.clear();
    ad->PlayAD(ADPlacementEnum::Coin1);
    EXPECT_TRUE(ad->hasPlayingAD());
    // A close alone leaves the ad playing.
    mgr->gameObject().SendMessage("ADCloseMessage");
    EXPECT_TRUE(ad->hasPlayingAD());
    mgr->gameObject().SendMessage("ADAwardSuccessMessage", std::string(c.text));
    EXPECT_FALSE(ad->hasPlayingAD());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(ADPlacementEnum::Coin1, c.rewarded));
  }
}

TEST_F(ADServerZelvoTest, AnAwardAfterThePlayErrorIsIgnored) {
  ad->PlayAD(ADPlacementEnum::ResurgenceAD);
  ad->PlayADError();
  // Counted after the error, so only the late award can raise it.
  int before = log::WarningCount();
  mgr->ADAwardSuccessMessage(R"({"adAwardSuccess":true})");
  // The single entry is the error's: the late award neither adds a second one nor turns false into
  // true.
  EXPECT_EQ(finished, (std::vector<std::pair<ADPlacementEnum, bool>>{{ADPlacementEnum::ResurgenceAD, false}}));
  EXPECT_GT(log::WarningCount(), before);
}

TEST_F(ADServerZelvoTest, TheDesktopBridgeAnswersByNameAfterItsDelayOnTheUnscaledClock) {
  struct Case {
    const char* file;
    std::vector<std::pair<ADPlacementEnum, bool>> expected;
  };
  const Case cases[] = {
      {R"({"award":"reward","delay":1})", {{ADPlacementEnum::RewardAD, true}}},
      {R"({"award":"noReward","delay":1})", {{ADPlacementEnum::RewardAD, false}}},
      {R"({"award":"none"})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    finished.clear();
    mgr->nativeBlend = std::make_shared<DesktopNativeBlend>(engine, DesktopChannelSetting::FromText(c.file, "x.json"));
    // At scale 0 the game clock stands still, so an answer can come only from the unscaled one.
    engine.time().SetTimeScale(0);
    ad->PlayAD(ADPlacementEnum::RewardAD);
    // 0.9 s is short of the delay of 1 s, and the 0.2 s below carry it to 1.1 s.
    Seconds(0.9);
    EXPECT_TRUE(finished.empty());
    Seconds(0.2);
    EXPECT_EQ(finished, c.expected);
    engine.time().SetTimeScale(1);
    // No answer ended this ad, so the error does. It runs after the comparison, so its own entry
    // in the list is not counted.
    if (c.expected.empty()) ad->PlayADError();
  }
}

TEST(DesktopChannelSettingTest, BadSettingsWarnNamingTheFileAndKeepTheDefaults) {
  // In turn: a root that is no object, an unknown award word, a negative delay and a delay of the
  // wrong type.
  for (const char* text : {"[1]", R"({"award":"maybe"})", R"({"delay":-3})", R"({"delay":"soon"})"}) {
    SCOPED_TRACE(text);
    int before = log::WarningCount();
    DesktopChannelSetting s = DesktopChannelSetting::FromText(text, "data/odd_channel.json");
    EXPECT_GT(log::WarningCount(), before);
    EXPECT_NE(log::LastWarning().find("data/odd_channel.json"), std::string::npos);
    EXPECT_EQ(s.award, DesktopChannelSetting::Award::Reward);
    // The bad value is dropped, not clamped: -3 gives the default of 2 s, not 0.
    EXPECT_FLOAT_EQ(s.delay, 2);
  }
}

TEST_F(ADServerZelvoTest, TheGameIsMutedFromThePlayUntilTheFinishAlsoWhenTheAdFails) {
  LocalStore::SetStore(PreferenceStore::OpenInMemory());
  auto* audio = engine.CreateGameObject("Audio")->AddComponent<AudioMgr>();
  // Connects the ad's events to the mute for as long as it lives, so it has to exist before the
  // first PlayAD.
  ADServerSideEffect effect(ad, std::static_pointer_cast<AudioMgr>(audio->shared_from_this()));
  // Both endings raise the finished event, which lifts the mute. The second round also shows that
  // the mute works again after it was lifted once.
  for (bool fails : {false, true}) {
    ad->PlayAD(ADPlacementEnum::DoubleRewardEndGame);
    EXPECT_TRUE(audio->muteSwitch);
    EXPECT_FALSE(audio->soundSwitch());
    if (fails)
      ad->PlayADError();
    else
      mgr->ADAwardSuccessMessage(R"({"adAwardSuccess":true})");
    EXPECT_FALSE(audio->muteSwitch);
  }
}

}  // namespace
}  // namespace hw::test
