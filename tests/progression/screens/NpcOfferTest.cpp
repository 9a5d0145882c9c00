/*
 * Plays a hidden character's offer from the talk to the grant. The trigger hands out the buff
 * info, the interface opens the offer window, the director moves the camera, and confirming leads
 * through an ad, or straight to the buff when ads are off. The fixture sets up the level side once
 * per test, while BuildWindow renews the window, network and ad fakes so that several cases can
 * run in one test. Time passes only through Seconds, which carries both the camera blends and the
 * timers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/timer/TimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/ui/ITextTips.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "progression/screens/npc/HideNpcDirector.h"
#include "progression/screens/npc/NPCUI.h"
#include "run/buff/BuffManager.h"
#include "run/tables/GameSetting.h"
#include "run/trigger/IHideNpcTrigger.h"
#include "tests/run/director/DirectorFixture.h"
#include "tests/run/world/RunFakes.h"

namespace hw::test {
namespace {

// CheckNetStatus only counts and never changes reachable, so the test alone decides whether the
// network is up.
class HandNet : public INetConnectStatus {
 public:
  bool reachable = true;
  int checks = 0;
  bool canConnect() const override { return reachable; }
  void CheckNetStatus() override { ++checks; }
};

// Keeps the text of each tip so the tests can count them. It is a component because it is placed
// in the scene under the tips tag.
class CountedTips : public Component, public ITextTips {
 public:
  std::vector<std::string> shown;
  void Show(const std::string& text, float) override { shown.push_back(text); }
};

// Offers the same buff until it is marked as shown, then returns null. The pointer leads into this
// component, so it is good only while the trigger lives.
class OfferTrigger : public Component, public IHideNpcTrigger {
 public:
  NpcBuffInfo offer{"NPC_ADD_SPEED", "npc/intro/NPC_ADD_SPEED"};
  bool shown = false;
  const NpcBuffInfo* TouchNpcAndGetNpcBuff() override { return shown ? nullptr : &offer; }
  bool hasShow() const override { return shown; }
  void SetHasShow(bool value) override { shown = value; }
};

class NpcOfferTest : public DirectorFixture {
 protected:
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(engine);
  // Timers advance only through this system. It is declared after timers, so the connection is
  // dropped before the manager it calls.
  ScopedConnection tick = engine.AddSystem(Phase::Tick, [this] { timers->Tick(); });
  // The buff manager is given a pointer to this table, so the fixture has to keep it.
  std::vector<BuffConfig> table{
      BuffConfig("NPC_ADD_SPEED", BuffConfig::kRunLong, 1, BuffEffectType::AddSpeed, false, false)};
  std::shared_ptr<HandNet> net = std::make_shared<HandNet>();
  std::shared_ptr<FakeADServer> ads = std::make_shared<FakeADServer>();

  // The base SetUp must run first: the level, interface, brain and camera control used below are
  // not created here. The timer manager goes in before the objects of this fixture are made.
  void SetUp() override {
    DirectorFixture::SetUp();
    TimerUtil::Init(timers);
    followCam = AddCamera("FollowVCam", CameraType::FollowFatherCam);
    npcCam = AddCamera("NpcVCam", CameraType::HideNpcCam, {12, 1, 0});
    // Back from the character is quicker than the default blend.
    brain->customBlends = {{"NpcVCam", "FollowVCam", 0.2f}};
    // Makes the road camera live from the start, so the tests can see the switch to the character
    // and back.
    control->ChangeCamera(followCam);
    ui->SetCollaborators(level->GetHandle<LevelControl>(), {}, control->GetHandle<CameraControl>());
    tip = engine.CreateGameObject("TalkTip");
    director = engine.CreateGameObject("HideNpcDirector")->AddComponent<HideNpcDirector>();
    director->enterShopTip = tip->GetHandle();
    director->SetCollaborators(level->GetHandle<LevelControl>(), control->GetHandle<CameraControl>(),
                               ui->GetHandle<UIControl>());

    buffs = engine.CreateGameObject("Buffs")->AddComponent<BuffManager>();
    buffs->SetBuffConfigs(&table);
    setting = engine.CreateGameObject("Setting")->AddComponent<GameSetting>();
    messages = engine.CreateGameObject("Messages")->AddComponent<ScreenMessageMgr>();
    GameObject* tipsObject = engine.CreateGameObject("Tips");
    // SetCollaborators is never given the tips object; the tag is what marks it out in the scene.
    tipsObject->SetTag(ITextTips::kTag);
    tips = tipsObject->AddComponent<CountedTips>();
    trigger = engine.CreateGameObject("HideNPC")->AddComponent<OfferTrigger>();
    father = engine.CreateGameObject("Father");
    child = engine.CreateGameObject("Child");

    // Comes last, because the window takes handles to the buffs, setting, messages, trigger,
    // father and child made above.
    BuildWindow();
    entered = level->onEnterHideNpcEvent.Subscribe([this] { ++enteredCount; });
  }
  void TearDown() override { TimerUtil::Init(nullptr); }

  // A fresh window on fresh network and ad fakes, the offer not taken.
  void BuildWindow() {
    // Both are null on the first call. Later the old window and message are removed at once, so
    // they can't react to anything in the next case.
    if (window) engine.DestroyImmediate(&window->gameObject());
    if (message) engine.DestroyImmediate(&message->gameObject());
    net = std::make_shared<HandNet>();
    ads = std::make_shared<FakeADServer>();
    trigger->shown = false;
    tips->shown.clear();
    GameObject* g = engine.CreateGameObject("NPCUI");
    // The window's object is switched off before the component is added, and its fields are wired
    // while it is hidden. Talk is what opens it.
    g->SetActive(false);
    window = g->AddComponent<NPCUI>();
    window->intro = engine.CreateGameObject("Intro", &g->transform())->AddComponent<Text>()->GetHandle<Text>();
    close = engine.CreateGameObject("Close", &g->transform())->AddComponent<Button>();
    confirm = engine.CreateGameObject("Confirm", &g->transform())->AddComponent<Button>();
    window->btnClose = close->GetHandle<Button>();
    window->btnConfirm = confirm->GetHandle<Button>();
    message = engine.CreateGameObject("AbilityMessage")->AddComponent<Text>();
    window->getAbilityMessage = message->GetHandle<Text>();
    window->hideNPCTrigger = trigger->GetHandle<IHideNpcTrigger>();
    window->SetCollaborators({buffs->GetHandle<BuffManager>(), net, ads, ui->GetHandle<UIControl>(),
                              setting->GetHandle<GameSetting>(), messages->GetHandle<ScreenMessageMgr>(),
                              level->GetHandle<LevelControl>(), father->GetHandle(), child->GetHandle()});
    // The interface must be pointed at the new window, or Talk would still aim at the one just
    // destroyed.
    ui->NPCUI = window->GetHandle<BaseUI>();
  }

  // Asks the trigger first, as a real touch would, so a taken offer passes null to the interface.
  void Talk() { ui->OpenNPCUI(trigger->TouchNpcAndGetNpcBuff()); }
  bool WindowOpen() const { return window->gameObject().activeSelf(); }
  bool Granted() const { return buffs->hasBuff("NPC_ADD_SPEED"); }

  CameraEntity* followCam = nullptr;
  CameraEntity* npcCam = nullptr;
  GameObject* tip = nullptr;
  HideNpcDirector* director = nullptr;
  BuffManager* buffs = nullptr;
  GameSetting* setting = nullptr;
  ScreenMessageMgr* messages = nullptr;
  CountedTips* tips = nullptr;
  OfferTrigger* trigger = nullptr;
  GameObject* father = nullptr;
  GameObject* child = nullptr;
  NPCUI* window = nullptr;
  Button* close = nullptr;
  Button* confirm = nullptr;
  Text* message = nullptr;
  int enteredCount = 0;
  ScopedConnection entered;
};

// Follows one visit in and out: the window hides the father, the child and the controls, and
// closing brings father, child and camera back at once but the controls only after the blend.
TEST_F(NpcOfferTest, TalkingFramesTheCharacterAndClosingBringsTheRoadCameraBack) {
  EXPECT_EQ(level->hideNpcDirector.Get(), director);
  Talk();
  EXPECT_EQ(Live(), npcCam);
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(window->intro.Get()->text(), "npc/intro/NPC_ADD_SPEED");
  EXPECT_FALSE(father->activeSelf());
  EXPECT_FALSE(child->activeSelf());
  EXPECT_FALSE(message->gameObject().activeSelf());
  Seconds(kBlend + 0.1);
  EXPECT_EQ(enteredCount, 1);
  EXPECT_FALSE(controls->activeSelf()) << "the controls stay hidden while the window is open";

  close->onClick.Invoke();
  EXPECT_FALSE(WindowOpen());
  EXPECT_TRUE(father->activeSelf());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Live(), followCam);
  // The return blend lasts 0.2 s. At 0.1 s the controls are still hidden; at 0.1 + 0.2 = 0.3 s it
  // is over and they are back.
  Seconds(0.1);
  EXPECT_FALSE(controls->activeSelf());
  // The way back takes the blend between the two cameras by name, not the default one.
  Seconds(0.2);
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(tip->activeSelf());
  ads->Finish(ADPlacementEnum::RewardBuffFromNpc, true);
  EXPECT_FALSE(Granted()) << "a late ad answer after closing grants nothing";
  EXPECT_FALSE(trigger->shown) << "closing takes nothing: talking again offers the same";
  EXPECT_NE(trigger->TouchNpcAndGetNpcBuff(), nullptr);
}

TEST_F(NpcOfferTest, ConfirmingGrantsOnlyAWatchedAdOrAtOnceWithAdsOffAndWarnsOfTheNetworkOnlyForAnAd) {
  struct Case {
    const char* what;
    bool adSwitch;
    bool reachable;
    // Empty means that no ad result is sent, as in the case with ads off.
    std::optional<ADCloseMsg> finish;
    int adsPlayed;
    bool granted;
    int networkTips;
    // One check is expected in every case except the offline ad, which needs a second one along
    // with its tip.
    int netChecks;
  };
  const ADCloseMsg watched{ADPlacementEnum::RewardBuffFromNpc, true};
  for (const Case& c : {
           Case{"a watched ad grants", true, true, watched, 1, true, 0, 1},
           Case{"an ad not watched keeps the window", true, true, ADCloseMsg{ADPlacementEnum::RewardBuffFromNpc, false},
                1, false, 0, 1},
           Case{"another placement's ad grants nothing", true, true,
                ADCloseMsg{ADPlacementEnum::DoubleRewardEndGame, true}, 1, false, 0, 1},
           Case{"offline, the ad is still asked for and the tip shows", true, false, watched, 1, true, 1, 2},
           Case{"ads off grant at once, with no network tip even offline", false, false, std::nullopt, 0, true, 0, 1},
       }) {
    SCOPED_TRACE(c.what);
    BuildWindow();
    // These come after BuildWindow, which replaces net; a value set earlier would be lost. The
    // setting object is kept between cases, so each case must write adSwitch.
    setting->adSwitch = c.adSwitch;
    net->reachable = c.reachable;
    Talk();
    Seconds(kBlend + 0.1);
    confirm->onClick.Invoke();
    if (c.finish) ads->Finish(c.finish->placement, c.finish->validity);
    EXPECT_EQ(static_cast<int>(ads->played.size()), c.adsPlayed);
    for (ADPlacementEnum played : ads->played) EXPECT_EQ(played, ADPlacementEnum::RewardBuffFromNpc);
    EXPECT_EQ(Granted(), c.granted);
    // The window closes only on a grant. The trigger's mark and the ability message follow the
    // same flag, so an unwatched or foreign ad leaves the offer open to try again.
    EXPECT_EQ(WindowOpen(), !c.granted);
    EXPECT_EQ(trigger->shown, c.granted);
    EXPECT_EQ(message->gameObject().activeSelf(), c.granted);
    EXPECT_EQ(static_cast<int>(tips->shown.size()), c.networkTips);
    EXPECT_EQ(net->checks, c.netChecks);
    if (c.granted) {
      EXPECT_EQ(message->text(), "npc/intro/NPC_ADD_SPEED");
      EXPECT_TRUE(father->activeSelf());
      EXPECT_EQ(Live(), followCam);
    }
    // A case without a grant leaves the window open. Closing it brings back the father, the child
    // and the road camera for the next case.
    if (WindowOpen()) close->onClick.Invoke();
    Seconds(kBlend + 0.1);
    // The buff manager outlives the case, and a buff left over would make the next Granted true
    // without any grant.
    buffs->removeBuff("NPC_ADD_SPEED");
  }
}

TEST_F(NpcOfferTest, AGrantIsMadeOnceAndItsMessageGoesAfterFourSeconds) {
  Talk();
  confirm->onClick.Invoke();
  ads->Finish(ADPlacementEnum::RewardBuffFromNpc, true);
  ASSERT_TRUE(Granted());
  ASSERT_EQ(buffs->buffList().size(), 1u);
  // A late second finish finds no offer held.
  ads->Finish(ADPlacementEnum::RewardBuffFromNpc, true);
  EXPECT_EQ(buffs->buffList().size(), 1u);
  EXPECT_EQ(trigger->TouchNpcAndGetNpcBuff(), nullptr) << "no second offer";
  // Checks 0.2 s before the limit and, after 0.4 s more, 0.2 s past it, so the message must go
  // within that span.
  Seconds(NPCUI::kAbilityMessageSeconds - 0.2);
  EXPECT_TRUE(message->gameObject().activeSelf());
  Seconds(0.4);
  EXPECT_FALSE(message->gameObject().activeSelf());

  // Without its trigger the window still grants, and says why the offer stays.
  window->hideNPCTrigger = {};
  // The first grant is undone by hand: the buff is removed so that Granted can only mean a new
  // one, and shown is cleared because Talk would otherwise pass null.
  buffs->removeBuff("NPC_ADD_SPEED");
  trigger->shown = false;
  Talk();
  confirm->onClick.Invoke();
  ads->Finish(ADPlacementEnum::RewardBuffFromNpc, true);
  EXPECT_TRUE(Granted());
  // With its handle emptied the window has no trigger to mark, so the offer stays open although
  // the buff was given.
  EXPECT_FALSE(trigger->shown);
}

}  // namespace
}  // namespace hw::test
