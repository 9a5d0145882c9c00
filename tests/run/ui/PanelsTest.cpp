/*
 * Checks three small panels: a toast, the banner with the day's tip and the overlay shown while an
 * ad plays. Each is assembled from bare objects, and the tests read which of them are active as
 * time passes. The overlay follows two clocks, the engine's game time and a real clock that
 * AdOverlayTest moves by hand, so the tests can let one run while the other stands still.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/ui/DayUI.h"
#include "run/ui/PlayADErrorUI.h"
#include "run/ui/TextTipsUI.h"
#include "run/ui/UIControl.h"
#include "tests/run/ui/ScreenTestKit.h"

namespace hw::test {
namespace {

// Gives day 1 a tip made of spaces, which has to count as no tip, and day 2 a proper key.
class PanelsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    DayLevelConfig quiet = Day(1, {Entry("MainScene", 1)});
    quiet.daytip = "  ";
    DayLevelConfig told = Day(2, {Entry("MainScene", 1)});
    told.daytip = "ui/daytip/2";
    days->days = {quiet, told};
    Boot();
  }
};

TEST_F(PanelsTest, ASecondToastReplacesTheFirstAndKeepsItsFullTime) {
  GameObject* g = engine.CreateGameObject("TextTips");
  auto* tips = g->AddComponent<TextTipsUI>();
  GameObject* content = engine.CreateGameObject("Content", &g->transform());
  auto* text = content->AddComponent<Text>();
  content->SetActive(false);
  tips->content = content->GetHandle();
  tips->text = text->GetHandle<Text>();
  tips->Show("first", 3);
  Seconds(2);
  // Replaces the first toast at 2 s, so the text is due to go at 5 s. At 4 s the first toast's
  // end, 3 s, has passed and must not have hidden the second; at 5.1 s the panel is gone.
  tips->Show("second", 3);
  Seconds(2);
  EXPECT_TRUE(content->activeSelf());
  EXPECT_EQ(text->text(), "second");
  Seconds(1.1);
  EXPECT_FALSE(content->activeSelf());
}

TEST_F(PanelsTest, TheDayBannerShowsTheDaysTipForThreeSecondsOrNothingWithoutOne) {
  for (int day : {1, 2}) {
    SCOPED_TRACE(day);
    LocalStore::SetInt(DayLevelMgr::kChosenDayKey, day);
    GameObject* g = engine.CreateGameObject("DayBanner");
    auto* banner = g->AddComponent<DayUI>();
    auto* text = engine.CreateGameObject("TextDay", &g->transform())->AddComponent<Text>();
    banner->textDay = text->GetHandle<Text>();
    banner->SetDayLevelMgr(dayMgr()->GetHandle<DayLevelMgr>());
    g->SetActive(false);
    // The banner destroys its own object after 3 s, so its end is checked through a handle. The
    // raw pointer g must not be used once the time is up.
    Handle<GameObject> h = g->GetHandle();
    banner->Show(true);
    if (day == 1) {
      EXPECT_FALSE(g->activeSelf());
      // Without a tip the banner never opens, so the test removes it by hand before the next day.
      engine.Destroy(g);
      Frames(1);
      continue;
    }
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(text->text(), "ui/daytip/2");
    Seconds(2.9);
    EXPECT_TRUE(h.Get() != nullptr);
    Seconds(0.2);
    EXPECT_EQ(h.Get(), nullptr);
  }
}

// Builds the overlay as a root that stays active, with a Show node under it holding the playing
// text, the error text and the confirm button. Hiding Show hides all three at once.
class AdOverlayTest : public PanelsTest {
 protected:
  PlayADErrorUI* overlay = nullptr;
  GameObject* show = nullptr;
  GameObject* playing = nullptr;
  GameObject* error = nullptr;
  Button* confirm = nullptr;
  double realNow = 0;

  void SetUp() override {
    PanelsTest::SetUp();
    GameObject* g = engine.CreateGameObject("PlayADError");
    overlay = g->AddComponent<PlayADErrorUI>();
    show = engine.CreateGameObject("Show", &g->transform());
    playing = engine.CreateGameObject("Playing", &show->transform());
    error = engine.CreateGameObject("Error", &show->transform());
    GameObject* c = engine.CreateGameObject("Confirm", &show->transform());
    c->AddComponent<Image>();
    confirm = c->AddComponent<Button>();
    overlay->showNode = show->GetHandle();
    overlay->playingTxt = playing->GetHandle();
    overlay->playErrorTxt = error->GetHandle();
    overlay->confirmBtn = confirm->GetHandle<Button>();
    // Replaces the real clock with realNow, so gaps in real time can be made without waiting.
    overlay->realClock = [this] { return realNow; };
    overlay->SetAdServer(ad);
    Frames(1);
  }
  // Moves the real clock by any amount but runs just one frame, so game time advances by one frame
  // however large the real gap is.
  void Step(double realSeconds) {
    realNow += realSeconds;
    Frames(1);
  }
};

TEST_F(AdOverlayTest, ItWaitsFiveSecondsOfGameTimeThenOffersTheErrorWhichEndsThePlacement) {
  EXPECT_FALSE(show->activeSelf());
  ad->PlayAD(ADPlacementEnum::ResurgenceAD);
  EXPECT_TRUE(show->activeSelf());
  EXPECT_TRUE(playing->activeSelf());
  EXPECT_FALSE(confirm->gameObject().activeSelf());
  // 290 frames are about 4.83 s, just short of the 5 s limit; the next 20 bring it to about 5.17
  // s. Real time moves in steps of 1/60 s, so the rule for large gaps stays out of play.
  for (int i = 0; i < 290; ++i) Step(1.0 / 60);
  EXPECT_FALSE(error->activeSelf());
  for (int i = 0; i < 20; ++i) Step(1.0 / 60);
  EXPECT_TRUE(error->activeSelf());
  EXPECT_FALSE(playing->activeSelf());
  ASSERT_TRUE(confirm->gameObject().activeSelf());
  std::vector<bool> finished;
  ScopedConnection sub = ad->onADFinishedEvent.Subscribe([&](const ADCloseMsg& m) { finished.push_back(m.validity); });
  // Confirming the error closes the placement as not watched, so listeners get validity false and
  // the run can go on without a reward.
  confirm->onClick.Invoke();
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_FALSE(show->activeSelf());
}

TEST_F(AdOverlayTest, AGapOfMoreThanFiveRealSecondsSwitchesToTheErrorAtOnceEvenWhilePaused) {
  // With the time scale at 0 the game-time wait cannot advance, so only the real clock can bring
  // up the error.
  engine.time().SetTimeScale(0);
  ad->PlayAD(ADPlacementEnum::DoubleRewardEndGame);
  Step(1.0 / 60);
  // One gap of 4.9 s stays under the limit of 5; the next step's 5.1 s is over it and switches the
  // overlay in a single frame.
  Step(4.9);
  EXPECT_FALSE(error->activeSelf());
  Step(5.1);
  EXPECT_TRUE(error->activeSelf());
  // The ad coming back hides the overlay.
  ad->Finish(ADPlacementEnum::DoubleRewardEndGame, true);
  EXPECT_FALSE(show->activeSelf());
}

}  // namespace
}  // namespace hw::test
