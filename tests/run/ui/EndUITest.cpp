/*
 * Checks the screen shown at the end of a run: which buttons appear, the distance and its record,
 * the item a win unlocks, the revive by ad and the shortcut to the reward screen. Build starts a
 * level for a chosen day and assembles a fresh screen by hand; End then shows it with a result.
 * The day's settings, the world's revive count and the network state steer the outcome. The local
 * store and the equipment list carry over from one End to the next within a test, so the order of
 * steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "foundation/i18n/i18nUtil.h"
#include "engine/ui/Text.h"
#include "foundation/store/LocalStore.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "run/ui/EndGameRewarUI.h"
#include "run/ui/EndUI.h"
#include "run/ui/TextTipsUI.h"
#include "run/ui/UIControl.h"
#include "tests/run/ui/ScreenTestKit.h"

namespace hw::test {
namespace {

// Day 1 allows a revive without an ad and day 2 does not. Each test picks one through Build.
class EndUITest : public ScreenFixture {
 protected:
  EndUI* end = nullptr;
  EndFather* father = nullptr;
  GameObject* tipContent = nullptr;
  TextTipsUI* tips = nullptr;

  void SetUp() override {
    ScreenFixture::SetUp();
    DayLevelConfig free = Day(1, {Entry("MainScene", 1)});
    free.canNoADResurgence = true;
    // The day table is filled before Boot, so the booted level finds it complete.
    days->days = {free, Day(2, {Entry("MainScene", 1)})};
    Boot();
  }
  // Stores the chosen day before StartLevel, so that the level starts with that day's settings.
  // Each call makes a new father, screen and tips object, and overwrites the pointers to the
  // previous ones.
  void Build(int day) {
    LocalStore::SetInt(DayLevelMgr::kChosenDayKey, day);
    level()->StartLevel();
    Frames(2);
    father = engine.CreateGameObject("Father")->AddComponent<EndFather>();
    GameObject* g = engine.CreateGameObject("EndUI");
    end = g->AddComponent<EndUI>();
    end->win = engine.CreateGameObject("Win", &g->transform())->GetHandle();
    end->lose = engine.CreateGameObject("Lose", &g->transform())->GetHandle();
    end->walkRecord = engine.CreateGameObject("Distance", &g->transform())->AddComponent<Text>()->GetHandle<Text>();
    end->startBtn = MakeStartButton(*g, "Restart")->GetHandle<StartButton>();
    end->nextDayBtn = MakeStartButton(*g, "NextDay")->GetHandle<StartButton>();
    end->resurgenceBtn = MakeStartButton(*g, "Revive")->GetHandle<StartButton>();
    end->resurgenceNoADBtn = MakeStartButton(*g, "ReviveFree")->GetHandle<StartButton>();
    GameObject* tipsObj = engine.CreateGameObject("TextTips");
    // Nothing below passes these tips on, so they have to be found in the scene; the tag belongs
    // to that.
    tipsObj->SetTag("TextTips");
    tips = tipsObj->AddComponent<TextTipsUI>();
    tipContent = engine.CreateGameObject("Content", &tipsObj->transform());
    // Hidden at the start, so finding it active later proves that a tip was shown.
    tipContent->SetActive(false);
    tips->content = tipContent->GetHandle();
    auto* messages = engine.CreateGameObject("Messages")->AddComponent<ScreenMessageMgr>();
    // The collaborators go by position. One father object fills two places, as status and as game
    // control.
    end->SetCollaborators({world()->GetHandle<GameWorld>(), father->GetHandle<IFatherStatus>(), net,
                           father->GetHandle<IFatherGameControl>(), level()->GetHandle<LevelControl>(),
                           engine.FindObjectOfType<UIControl>()->GetHandle<UIControl>(), ad,
                           dayMgr()->GetHandle<DayLevelMgr>(), equip, messages->GetHandle<ScreenMessageMgr>()});
    // Left inactive, so the screen first comes to life in Show.
    g->SetActive(false);
  }
  bool Shown(const Handle<StartButton>& b) { return b.Get()->gameObject().activeSelf(); }
  // Show comes before SetVictory, so the result arrives on an active screen.
  void End(bool won) {
    end->Show(false);
    end->SetVictory(won, true);
  }
};

TEST_F(EndUITest, TheButtonsThatFitShowAfterOneSecond) {
  struct Case {
    int day;  // day 1 has the free revive
    bool won;
    int revives;
    bool restart, next, adRevive, freeRevive;
  };
  // On day 2 a loss offers restart and the ad revive, and the ad revive is gone after one use. On
  // day 1 a loss offers only the free revive, even after a revive. A win offers only the next day.
  const Case cases[] = {
      {2, false, 0, true, false, true, false},  {2, false, 1, true, false, false, false},
      {2, true, 0, false, true, false, false},  {1, false, 0, false, false, false, true},
      {1, false, 1, false, false, false, true}, {1, true, 0, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + (c.won ? " won " : " lost ") + std::to_string(c.revives));
    Build(c.day);
    for (int i = 0; i < c.revives; ++i) world()->ResurgenceGame(true);
    End(c.won);
    // The buttons are due at 1 s: none may show at 0.9 s, and at 1.1 s exactly those of the row
    // must.
    Seconds(0.9);
    EXPECT_FALSE(Shown(end->startBtn) || Shown(end->nextDayBtn) || Shown(end->resurgenceBtn) ||
                 Shown(end->resurgenceNoADBtn));
    Seconds(0.2);
    EXPECT_EQ(Shown(end->startBtn), c.restart);
    EXPECT_EQ(Shown(end->nextDayBtn), c.next);
    EXPECT_EQ(Shown(end->resurgenceBtn), c.adRevive);
    EXPECT_EQ(Shown(end->resurgenceNoADBtn), c.freeRevive);
    EXPECT_EQ(end->win.Get()->activeSelf(), c.won);
    // Takes the old screen away before the next row builds its own.
    engine.Destroy(&end->gameObject());
    Frames(1);
  }
}

TEST_F(EndUITest, TheDistanceRoundsHalvesToEvenAndTheBestIsKept) {
  struct Case {
    float distance;
    int shown;
    int recordAfter;
  };
  // Record starts absent; then it only grows.
  const Case cases[] = {{12.5f, 12, 12}, {13.5f, 14, 14}, {12.6f, 13, 14}, {40, 40, 40}, {30, 30, 40}};
  i18nUtil::Bind(&Localization::Of(engine));
  Build(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    father->distance = c.distance;
    End(false);
    // The text holds only the key; the number travels separately through the METER token, so it is
    // read back by filling that token.
    EXPECT_EQ(end->walkRecord.Get()->text(), "ui/meter");
    EXPECT_EQ(Localization::Of(engine).FillTokens("{METER}"), std::to_string(c.shown));
    EXPECT_EQ(LocalStore::GetInt(EndUI::kRecordKey, -1), c.recordAfter);
  }
  // The binding is a raw pointer to something that belongs to this test's engine, so it is cleared
  // before the engine goes away.
  i18nUtil::Bind(nullptr);
}

TEST_F(EndUITest, AVictoryUnlocksTheDaysFirstLockedItemAndADefeatNone) {
  // The last argument marks an item as locked. For day 2, hat is already open, scarf is the first
  // locked one, boots must wait for another win, and cap belongs to day 3.
  equip->Add("hat", 2, false);
  equip->Add("scarf", 2, true);
  equip->Add("boots", 2, true);
  equip->Add("cap", 3, true);
  Build(2);
  // The defeat comes first, while the list is still empty, so an unlock caused by it could not
  // hide behind the victory's.
  End(false);
  EXPECT_TRUE(equip->unlocked.empty());
  End(true);
  EXPECT_EQ(equip->unlocked, std::vector<std::string>{"scarf"});
}

// The tap only records the wish in isResurgenceBtnDown and waits for a probe. A failed probe shows
// the tip but keeps the wish, an answered one revives and clears it, and a further answer finds
// nothing left to do, so the count stays at 1.
TEST_F(EndUITest, TheAdReviveWaitsOutAnUnreachableNetworkAndRevivesWhenItComesBack) {
  Build(2);
  End(false);
  // The revive button appears only after 1 s and has to be visible before it can be tapped.
  Seconds(1.1);
  ASSERT_TRUE(Shown(end->resurgenceBtn));
  Tap(*end->resurgenceBtn.Get());
  EXPECT_TRUE(end->isResurgenceBtnDown);
  probes->AnswerAll(NetProbeState::Failed);
  Frames(2);
  EXPECT_FALSE(net->canConnect());
  EXPECT_TRUE(tipContent->activeSelf()) << "the network tip";
  EXPECT_EQ(world()->state(), GameStateEnum::Playing) << "StartLevel put it in play; no end was raised by the world";
  EXPECT_EQ(world()->resurgenceCount(), 0);
  // A later reachable result still revives, once.
  net->CheckNetStatus();
  probes->AnswerAll(NetProbeState::Answered);
  Frames(2);
  EXPECT_EQ(world()->resurgenceCount(), 1);
  EXPECT_FALSE(end->isResurgenceBtnDown);
  net->CheckNetStatus();
  probes->AnswerAll(NetProbeState::Answered);
  Frames(2);
  EXPECT_EQ(world()->resurgenceCount(), 1);
}

TEST_F(EndUITest, SpaceBeforeTheButtonsShowOpensTheRewardScreenWithTheRunsFirstPass) {
  Build(2);
  GameObject* rewardObj = engine.CreateGameObject("Reward");
  auto* reward = rewardObj->AddComponent<EndGameRewarUI>();
  rewardObj->SetActive(false);
  end->endGameRewardUI = reward->GetHandle<EndGameRewarUI>();
  // No time passes between Show and the key, so the buttons are still hidden when Space arrives.
  end->Show(false);
  end->SetVictory(true, true);
  Input& input = Input::Install(engine);
  input.QueueKey("Space", true);
  Frames(1);
  // Released one frame after the press, so the two are seen as separate states.
  input.QueueKey("Space", false);
  Frames(2);
  EXPECT_TRUE(rewardObj->activeSelf());
  EXPECT_TRUE(reward->initialized);
  EXPECT_TRUE(end->hasFirstPass);
}

}  // namespace
}  // namespace hw::test
