/*
 * Checks the reward screen after a run: the delayed appearance of its parts, closing it, doubling
 * the run's coins and candy, and the texts for distance and unlock. The fixture starts a level,
 * puts 7 coins and 2 candies into the run and assembles the screen from bare widgets. Open
 * activates and initialises it, after which the tests press its buttons or finish ads. The doubled
 * amounts are read from the coin manager, and a restart from the shared log of lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "foundation/i18n/i18nUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/coin/CoinManager.h"
#include "run/tables/GameSetting.h"
#include "run/ui/EndGameRewarUI.h"
#include "run/ui/EndUI.h"
#include "tests/run/ui/ScreenTestKit.h"

namespace hw::test {
namespace {

class RewardScreenTest : public ScreenFixture {
 protected:
  EndGameRewarUI* reward = nullptr;
  CoinManager* coins = nullptr;
  GameSetting* setting = nullptr;
  EndFather* father = nullptr;
  TestPress* doubleBtn = nullptr;
  Button* close = nullptr;
  Text* count = nullptr;
  Text* unlock = nullptr;
  Text* thisRun = nullptr;

  void SetUp() override {
    ScreenFixture::SetUp();
    // Needed for the distance texts; TearDown clears it again.
    i18nUtil::Bind(&Localization::Of(engine));
    days->days = {Day(1, {Entry("MainScene", 1)})};
    Boot();
    coins = world()->gameObject().AddComponent<CoinManager>();
    setting = world()->gameObject().AddComponent<GameSetting>();
    father = engine.CreateGameObject("Father")->AddComponent<EndFather>();
    level()->StartLevel();
    Frames(1);
    // The basis for the later numbers: 7 coins double to 14 and 2 candies to 4.
    coins->changeRunCoin(7);
    coins->changeRunCandy(2);

    GameObject* g = engine.CreateGameObject("Reward");
    reward = g->AddComponent<EndGameRewarUI>();
    auto text = [&](const char* name) { return engine.CreateGameObject(name, &g->transform())->AddComponent<Text>(); };
    count = text("Count");
    unlock = text("Unlock");
    thisRun = text("This");
    reward->rewardCount = count->GetHandle<Text>();
    reward->rewardCount2 = text("Count2")->GetHandle<Text>();
    reward->storeUnlockName = unlock->GetHandle<Text>();
    reward->thisGameDistance = thisRun->GetHandle<Text>();
    reward->historyDistance = text("Best")->GetHandle<Text>();
    reward->icon = engine.CreateGameObject("Icon", &g->transform())->AddComponent<Image>()->GetHandle<Image>();
    GameObject* d = engine.CreateGameObject("Double", &g->transform());
    doubleBtn = d->AddComponent<TestPress>();
    reward->doubleRewardBtn = doubleBtn->GetHandle<ILongPress>();
    GameObject* c = engine.CreateGameObject("Close", &g->transform());
    c->AddComponent<Image>();
    close = c->AddComponent<Button>();
    reward->closeBtn = close->GetHandle<Button>();
    // The order of showingUIs is the order of appearance, so close comes out last. Both start
    // hidden, so that their appearance can be seen.
    for (GameObject* part : {d, c}) {
      part->SetActive(false);
      reward->showingUIs.push_back(part->GetHandle());
    }
    // A locked item for day 1, the only day in the table, which gives the unlock line something to
    // refer to.
    equip->Add("Duck", 1, true);
    reward->SetCollaborators({world()->GetHandle<GameWorld>(), coins->GetHandle<CoinManager>(),
                              father->GetHandle<IFatherStatus>(), equip, dayMgr()->GetHandle<DayLevelMgr>(), nullptr,
                              net, setting->GetHandle<GameSetting>(), ad});
    g->SetActive(false);
  }
  void TearDown() override {
    // Cleared before the base class tears down, since the bound object belongs to the engine.
    i18nUtil::Bind(nullptr);
    ScreenFixture::TearDown();
  }
  // The object is activated first, so init runs on an active screen.
  void Open(bool win, bool firstPass) {
    reward->gameObject().SetActive(true);
    reward->init(win, firstPass);
  }
  // Forces interactable on and fires the click itself, so a refused close must come from the
  // screen's handler and not from the button's state.
  void Close() {
    close->interactable = true;
    close->onClick.Invoke();
  }
};

TEST_F(RewardScreenTest, CloseWorksOnlyOnceThePartsAreOutAndThenRestartsOnce) {
  Open(true, true);
  EXPECT_EQ(count->text(), "7");
  EXPECT_FALSE(doubleBtn->gameObject().activeSelf());
  // Pressed before any part is out: the screen stays open and no restart is logged.
  Close();
  EXPECT_FALSE(t.Has("restart:1"));
  EXPECT_TRUE(reward->gameObject().activeSelf());
  Seconds(0.35);
  EXPECT_TRUE(doubleBtn->gameObject().activeSelf());
  Close();  // the close button itself is the last part: it may be pressed as it appears
  EXPECT_FALSE(reward->gameObject().activeSelf());
  // The screen is already closed, so this press must not log a second restart.
  Close();
  EXPECT_EQ(std::count(t.lines.begin(), t.lines.end(), "restart:1"), 1);
}

TEST_F(RewardScreenTest, TheDoubleIsPaidOnceForAWatchedAdAndAtOnceWithAdsSwitchedOff) {
  Open(true, true);
  // Two releases, two ads pending, both watched: paid once.
  doubleBtn->Press();
  doubleBtn->Release();
  doubleBtn->Press();
  doubleBtn->Release();
  EXPECT_EQ(ad->played.size(), 2u);
  ad->Finish(ADPlacementEnum::ResurgenceAD, true);
  EXPECT_EQ(coins->getRunCoin(), 7) << "another placement pays nothing";
  ad->Finish(ADPlacementEnum::DoubleRewardEndGame, false);
  EXPECT_EQ(coins->getRunCoin(), 7) << "not watched";
  // Both ads end as watched, but only the first pays: 7 becomes 14, not 28, and the button
  // disappears.
  ad->Finish(ADPlacementEnum::DoubleRewardEndGame, true);
  ad->Finish(ADPlacementEnum::DoubleRewardEndGame, true);
  EXPECT_EQ(coins->getRunCoin(), 14);
  EXPECT_EQ(coins->getRunCandy(), 4);
  EXPECT_EQ(count->text(), "14");
  EXPECT_FALSE(doubleBtn->gameObject().activeSelf());
}

TEST_F(RewardScreenTest, WithAdsSwitchedOffTheDoubleIsAtOnce) {
  // The switch is turned off before opening. The release then pays at once with no ad played, even
  // though this run was lost.
  setting->adSwitch = false;
  Open(false, false);
  doubleBtn->Press();
  doubleBtn->Release();
  EXPECT_TRUE(ad->played.empty());
  EXPECT_EQ(coins->getRunCoin(), 14);
}

TEST_F(RewardScreenTest, TheRunDistanceIsCutAndTheUnlockLineFollowsTheFirstPass) {
  struct Case {
    bool win, firstPass;
    const char* key;
  };
  // The win flag matters only on a first pass, where it picks success or failure; without a first
  // pass the line is the neutral key.
  const Case cases[] = {{true, true, "ui/endgame/unlock_success"},
                        {false, true, "ui/endgame/unlock_fail"},
                        {true, false, "ui/endgame/none"}};
  father->distance = 12.6f;
  for (const Case& c : cases) {
    // One screen is opened three times, so the flag is reset to let init fill the texts again.
    reward->initialized = false;
    Open(c.win, c.firstPass);
    EXPECT_EQ(unlock->text(), c.key);
    EXPECT_EQ(thisRun->text(), "ui/meter");
    EXPECT_EQ(Localization::Of(engine).FillTokens("{METER}"), "12") << "cut, not rounded";
  }
  // The same 12.6 gives 13 on the end screen, which rounds, and 12 here. Keep the two rules apart.
  EXPECT_EQ(EndUI::RoundDistance(12.6f), 13);
}

}  // namespace
}  // namespace hw::test
