/*
 * Tests the tutorial commands that steer the father, run the support drill, speak the closing
 * verdict and light up parts of the screen. A test makes a handler, passes it a command through
 * Excute, then reads complete(), the scene objects, the cached counts or the last warning. Work
 * that spans frames moves on only while the test steps the engine, so drops, tips and hole sizes
 * are read at chosen game times. The father fixture records drops from a tick system and plays the
 * child's part in a support, while the highlight fixture builds the button path and camera links
 * its handlers look up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/i18n/i18nUtil.h"
#include "progression/widgets/LongPress.h"
#include "progression/widgets/ScreenFitting.h"
#include "tests/tutorial/commands/CommandFixture.h"
#include "tutorial/commands/father/BrunmoorHighlightCommandDisposes.h"
#include "tutorial/commands/father/FatherCommandDisposes.h"
#include "tutorial/commands/father/RatingBrunmoorCommandDisposes.h"
#include "tutorial/commands/father/WaitPrefactBrunmoorCommandDispose.h"

namespace hw::test {
namespace {

using Drill = WaitPrefactBrunmoorCommandDispose;

class FatherCommandsTest : public CommandFixture {
 protected:
  std::vector<DadEvent> drops;
  int dropsSeen = 0;
  ScopedConnection dropSeen;

  void SetUp() override {
    CommandFixture::SetUp();
    MakeFather();
  }

  // The drops the father is handed, in order (each adds to his walk record's count).
  void WatchDrops() {
    // Starting from the present count keeps earlier drops out of the list. With a count of 4 on
    // entry, nothing is recorded until a tick sees a different number, and that tick adds one
    // entry however far the count moved.
    dropsSeen = status->dropCount;
    dropSeen = engine.AddSystem(Phase::Tick, [this] {
      if (status->dropCount != dropsSeen) {
        dropsSeen = status->dropCount;
        drops.push_back(father->curEvnet);
      }
    });
  }
  // What the child does on a good support: the father reports it, then the child counts it.
  bool Support(bool perfect) {
    // Returns false if the father never becomes ready within StepUntil's default limit, so callers
    // should assert on the result.
    if (!StepUntil([&] { return father->canSupportDrop(); })) return false;
    bool isPerfect = false;
    SupportDegree degree = SupportDegree::Normal;
    // The two values filled in here are not used. What makes a support perfect for the drill is
    // the count added below, so Support(false) is a support that the drill judges a failure.
    if (!father->SupportDrop(isPerfect, degree)) return false;
    if (perfect) stats->AddPerfectSupportCount();
    return true;
  }
  static WaitPrefactBrunmoorCommand DrillCommand(int behind, int front) {
    WaitPrefactBrunmoorCommand c;
    c.behindPrefactCount = behind;
    c.frontPrefactCount = front;
    c.failTipDialog = "tutorial/base/supportfail";
    c.dialogTimeLimit = 2;
    c.dropInterval = 1.5f;
    // Starts the drill's support counters afresh, so counts cached by an earlier drill cannot
    // finish this one. The test of counters already met turns it off.
    c.reset = true;
    return c;
  }
};

TEST_F(FatherCommandsTest, FatherEventReadsTheNameInAnyCaseAndWarnsOnAnUnknownOne) {
  struct Case {
    const char* text;
    DadEvent event;
    bool warns;
  } cases[] = {
      {"BEHINDDROP", DadEvent::BehindDrop, false}, {"jump", DadEvent::None, true}, {"spit", DadEvent::Spit, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clears what the previous case left, so the None expected for "jump" shows that an unknown
    // name sets no event.
    father->curEvnet = DadEvent::None;
    auto d = Make<FatherEventCommandDispose>();
    FatherEventCommand cmd;
    cmd.eventType = c.text;
    // The warning count runs on from case to case, so only the difference belongs to this one.
    int warnings = log::WarningCount();
    d->Excute(cmd);
    EXPECT_TRUE(d->complete());
    EXPECT_EQ(father->curEvnet, c.event);
    EXPECT_EQ(log::WarningCount() - warnings, c.warns ? 1 : 0);
    if (c.warns) {
      EXPECT_EQ(log::LastWarning(), "[CommandDispose] [FatherEvent]: not find event type(jump)");
    }
    Frames(400);  // let the event play out before the next case
  }
}

TEST_F(FatherCommandsTest, WaitFatherEventCompleteTakesOnlyTheExactNameAndItsOwnEvent) {
  auto d = Make<WaitFatherEventCompleteCommandDispose>();
  WaitFatherEventCompleteCommand lower;
  lower.eventType = "spit";
  d->Excute(lower);
  // A bad name completes the wait at once, so a mistyped command warns but does not hold up the
  // tutorial. "spit" fails here although FatherEvent accepts it, because this command matches case
  // exactly.
  EXPECT_TRUE(d->complete());
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [WaitFatherEventComplete]: event type(spit) invalid");

  WaitFatherEventCompleteCommand exact;
  exact.eventType = "Spit";
  // Reuses the handler that has just completed, so Excute must also set complete() back to false.
  d->Excute(exact);
  EXPECT_FALSE(d->complete());
  father->onCompleteEvent.Raise(DadEvent::FrontDrop);
  EXPECT_FALSE(d->complete());
  father->addDadEvent(DadEvent::Spit);
  EXPECT_GE(UntilComplete(*d, 8), 0);
}

TEST_F(FatherCommandsTest, ChangeFatherSpeedStopsHimAtZeroAndOtherwiseGivesHimHisBaseSpeed) {
  auto d = Make<ChangeFatherSpeedCommandDispose>();
  // The value acts as a switch, not as a speed: 0 stops him, while 0.5 gives BaseSpeed() and not
  // half of it.
  for (auto [value, expected] : {std::pair{0.f, 0.f}, std::pair{0.5f, father->BaseSpeed()}}) {
    ChangeFatherSpeedCommand cmd;
    cmd.fatherSpeed = value;
    d->Excute(cmd);
    EXPECT_FLOAT_EQ(father->speed(), expected) << value;
  }
}

TEST_F(FatherCommandsTest, TheWalkRecordCommandsChangeWhatTheyName) {
  // A count other than zero is needed first, or the check after the reset would pass without the
  // command doing anything.
  status->dropCount = 4;
  Make<ResetFatherDropCountCommandDispose>()->Excute(CommonCommand(CommandType::ResetFatherDropCount));
  EXPECT_EQ(status->dropCount, 0);
  ForceRecordFatherMoveCommand force;
  force.recordStatus = true;
  Make<ForceRecordFatherMoveCommandDispose>()->Excute(force);
  EXPECT_TRUE(father->forceRecordMove);
  const float before = stats->distance();
  ChangeFatherMoveDistanceCommand move;
  move.moveDistance = 12;
  Make<ChangeFatherMoveDistanceCommandDispose>()->Excute(move);
  EXPECT_FLOAT_EQ(stats->distance() - before, 12);
}

TEST_F(FatherCommandsTest, TheDrillAlternatesFromBehindUntilBothSidesAreDone) {
  // With 1/1 the sides take turns, behind first. With 2/0 the front needs nothing, so the turn
  // falls to behind twice.
  struct Case {
    int behind, front;
    std::vector<DadEvent> expected;
  } cases[] = {{1, 1, {DadEvent::BehindDrop, DadEvent::FrontDrop}},
               {2, 0, {DadEvent::BehindDrop, DadEvent::BehindDrop}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.behind << "/" << c.front);
    // The list and its baseline belong to the fixture and outlive a case, so both are renewed
    // before the next drill.
    drops.clear();
    WatchDrops();
    auto d = Make<Drill>();
    d->Excute(DrillCommand(c.behind, c.front));
    EXPECT_FALSE(d->complete());
    for (std::size_t i = 0; i < c.expected.size(); ++i) ASSERT_TRUE(Support(true)) << i;
    EXPECT_GE(UntilComplete(*d, 1), 0);
    EXPECT_EQ(drops, c.expected);
    // Later father events are nobody's business now.
    father->onCompleteEvent.Raise(DadEvent::BehindDrop);
    // Twice the drop interval of 1.5 seconds, long enough for a drill that was still listening to
    // have asked for another drop.
    Seconds(3);
    EXPECT_EQ(drops, c.expected);
    Seconds(4);
  }
}

TEST_F(FatherCommandsTest, AFailedSupportGetsTheFailTipAndTheNextDrop1Point6SecondsLater) {
  WatchDrops();
  auto d = Make<Drill>();
  d->Excute(DrillCommand(1, 1));
  ASSERT_TRUE(Support(false));
  const double supported = engine.time().time();
  ASSERT_TRUE(StepUntil([&] { return drops.size() == 2; }, 3));
  // The expected gap is the command's dropInterval of 1.5 plus a further 0.1 seconds. The margin
  // is two frames at 60 a second, about 0.033.
  EXPECT_NEAR(engine.time().time() - supported, 1.6, 2.0 / 60);
  // The turn goes on to the front; the behind side comes back only when the alternation reaches it.
  EXPECT_EQ(drops[1], DadEvent::FrontDrop);
  // Read some 1.6 seconds after the support, which is inside the tip's time limit of 2 seconds.
  EXPECT_EQ(box->dialogValue(), i18nUtil::GetText("tutorial/base/supportfail"));
  EXPECT_FALSE(d->complete());
}

TEST_F(FatherCommandsTest, ADropThatFallsUnsupportedIsJudgedAFailureAndTheDrillGoesOn) {
  WatchDrops();
  auto d = Make<Drill>();
  d->Excute(DrillCommand(1, 0));
  // Nobody supports the first drop, so the limit of 12 seconds has to cover its whole fall as well
  // as the pause before the second.
  ASSERT_TRUE(StepUntil([&] { return drops.size() == 2; }, 12));
  EXPECT_EQ(box->dialogValue(), i18nUtil::GetText("tutorial/base/supportfail"));
  EXPECT_FALSE(d->complete());
  // The failure counted nothing towards the target of 1, so one perfect support is still needed,
  // and it is enough.
  ASSERT_TRUE(Support(true));
  EXPECT_GE(UntilComplete(*d, 1), 0);
}

TEST_F(FatherCommandsTest, ADropTheStandingFatherCannotBeginIsAskedForAgainOnceHeWalks) {
  father->ResetBaseSpeed(0);
  Frames(10);
  auto d = Make<Drill>();
  d->Excute(DrillCommand(1, 0));
  Seconds(2);
  // The request is neither carried out nor dropped while he stands. Once his base speed is back,
  // the drop comes without a second Excute.
  EXPECT_NE(father->stateControl.Get()->actionEnum(), FatherActionEnum::Drop);
  EXPECT_FALSE(d->complete());
  father->ResetBaseSpeed(1);
  ASSERT_TRUE(Support(true));
  EXPECT_GE(UntilComplete(*d, 1), 0);
}

TEST_F(FatherCommandsTest, ADrillWhoseCountersAreMetCompletesWithoutADrop) {
  CacheStore::SetInt(Drill::kBehindSupportCountKey, 1);
  CacheStore::SetInt(Drill::kFrontSupportCountKey, 1);
  WaitPrefactBrunmoorCommand cmd = DrillCommand(1, 1);
  // Keeps the cached counters set above. They already equal the targets of 1 and 1, so the drill
  // completes inside Excute, before a single frame runs.
  cmd.reset = false;
  auto d = Make<Drill>();
  d->Excute(cmd);
  EXPECT_TRUE(d->complete());
  EXPECT_EQ(status->dropCount, 0);
}

TEST_F(FatherCommandsTest, TheVerdictIsPickedByTheCachedCountOrTheRunsWhenNothingIsCached) {
  // The count serves as an index into the verdicts. Row two has no start command, so the run's
  // count of 2 picks verdict2. In row three, 5 lies beyond the three entries and verdict0 is said.
  // In row one the start command ran at a count of 0, so verdict0 is said even though the run then
  // reaches 3.
  struct Case {
    bool started;
    int countAtStart, countAtEnd, entries, said;
  } cases[] = {{true, 0, 3, 4, 0}, {false, 0, 2, 3, 2}, {false, 0, 5, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.started << " " << c.countAtEnd);
    // Drops the count cached by a row with a start command, which would otherwise decide the
    // verdict in the rows without one.
    CacheStore::DeleteAll();
    stats->CleanAddData();
    for (int i = 0; i < c.countAtStart; ++i) stats->AddPerfectSupportCount();
    if (c.started) Make<StartRatingBrunmoorCommandDispose>()->Excute(CommonCommand(CommandType::StartRatingBrunmoor));
    while (stats->perfectSupportCount() < c.countAtEnd) stats->AddPerfectSupportCount();
    EndRatingBrunmoorCommand cmd;
    cmd.rating.emplace();
    for (int i = 0; i < c.entries; ++i) {
      NPCSayCommand line;
      line.dialog = "verdict" + std::to_string(i);
      line.timeLimit = 0.5f;
      // Lets the line end by itself after its half second, since no one clicks here and the
      // command must complete within 5 seconds.
      line.auto_ = true;
      cmd.rating->push_back(line);
    }
    auto d = Make<EndRatingBrunmoorCommandDispose>();
    d->Excute(cmd);
    EXPECT_EQ(box->dialogValue(), "verdict" + std::to_string(c.said));
    EXPECT_GE(UntilComplete(*d, 5), 0);
  }
}

TEST_F(FatherCommandsTest, AnEmptyVerdictListWarnsAndCompletes) {
  // The rating is left unset here, not set to an empty list.
  EndRatingBrunmoorCommand cmd;
  auto d = Make<EndRatingBrunmoorCommandDispose>();
  d->Excute(cmd);
  EXPECT_TRUE(d->complete());
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [EndRatingBrunmoor]: rating is empty");
}

class BrunmoorHighlightTest : public CommandFixture {
 protected:
  GameObject* tip = nullptr;
  GameObject* follow = nullptr;
  GameObject* doButton = nullptr;

  void SetUp() override {
    CommandFixture::SetUp();
    tip = engine.CreateGameObject("SupportTip");
    follow = engine.CreateGameObject("DoBtnFollow");
    GameObject* holder = engine.Instantiate("ui/TutorialCanvas");  // any canvas will do for the button
    // The names from here down to ButtonDo form the path TutorialUIControl/ControlUI/ButtonDo that
    // the handlers search, and the holder is registered under the same name below. Renaming one of
    // them makes the button impossible to find.
    holder->SetName("TutorialUIControl");
    GameObject* controlUi = engine.CreateGameObject("ControlUI", &holder->transform());
    doButton = engine.CreateGameObject("ButtonDo", &controlUi->transform());
    doButton->AddComponent<RectTransform>();
    doButton->AddComponent<LongPress>();
    env->SetHideEntity("TutorialUIControl", *holder);
    auto* f = follow->AddComponent<FollowUI>();
    f->mainCamera = dark->gameObject().GetComponent<Camera>()->GetHandle<Camera>();
    f->uiNode = doButton->GetComponent<RectTransform>()->GetHandle<RectTransform>();
  }
  int Radius(GameObject* target) const {
    for (const auto& item : dark->_items)
      if (item.target.Get() == target) return item.radius;
    // Tells a target without a hole apart from one whose hole exists but is still closed, which
    // has radius 0.
    return -1;
  }
  static EnableBrunmoorHighlightCommand Highlight(const char* tipNode, const char* doBtnNode) {
    EnableBrunmoorHighlightCommand c;
    c.tipNode = tipNode;
    c.doBtnNode = doBtnNode;
    return c;
  }
};

TEST_F(BrunmoorHighlightTest, TheTipHoleClosesThenTheDoButtonAppearsInItsOwnHole) {
  auto d = Make<EnableBrunmoorHighlightCommandDispose>();
  d->Excute(Highlight("SupportTip", "DoBtnFollow"));
  EXPECT_TRUE(d->complete());
  EXPECT_TRUE(dark->enabled());
  ASSERT_EQ(dark->_items.size(), 2u);
  EXPECT_EQ(Radius(tip), 1280);
  EXPECT_EQ(Radius(follow), 0);
  // The button was active after SetUp, so Excute itself hides it until its hole is due.
  EXPECT_FALSE(doButton->activeSelf());
  // The command is complete already, but its sequence runs on: the tip hole shrinks from 1280 to
  // 275 by 0.85 seconds, the button is shown by 3.85, and its hole is 200 wide in radius by 4.45.
  Seconds(0.85);
  EXPECT_EQ(Radius(tip), 275);
  Seconds(3);
  EXPECT_TRUE(doButton->activeSelf());
  Seconds(0.6);
  EXPECT_EQ(Radius(follow), 200);

  auto wait = Make<WaitClickTutorialDoBtnCommandDisopse>();
  wait->Excute(CommonCommand(CommandType::WaitClickTutorialDoBtn));
  EXPECT_FALSE(wait->complete());
  auto* press = doButton->GetComponent<LongPress>();
  press->Press();
  // Pressing alone is not a click; the wait ends on release.
  EXPECT_FALSE(wait->complete());
  press->Release();
  EXPECT_TRUE(wait->complete());

  Make<DisableBrunmoorHighlightCommandDisopse>()->Excute(CommonCommand(CommandType::DisableBrunmoorHighlight));
  EXPECT_FALSE(dark->enabled());
}

TEST_F(BrunmoorHighlightTest, AMissingHoleOrDoButtonIsSkippedWithAWarning) {
  auto d = Make<EnableBrunmoorHighlightCommandDispose>();
  int warnings = log::WarningCount();
  d->Excute(Highlight("NoSuchTip", "DoBtnFollow"));
  EXPECT_EQ(log::WarningCount() - warnings, 1);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [EnableBrunmoorHighlight]: not find tipNode(NoSuchTip)");
  // The missing tip costs only its own hole. The follow target still gets one, and it opens to 200
  // as usual.
  ASSERT_EQ(dark->_items.size(), 1u);
  EXPECT_EQ(Radius(follow), 0);
  Seconds(4.5);
  EXPECT_EQ(Radius(follow), 200);

  engine.DestroyImmediate(doButton);
  d->Excute(Highlight("SupportTip", "DoBtnFollow"));
  EXPECT_EQ(log::LastWarning(),
            "[CommandDispose] [EnableBrunmoorHighlight]: not find TutorialUIControl/ControlUI/ButtonDo");
  EXPECT_EQ(dark->_items.size(), 2u);
  Seconds(4.5);  // the sequence runs on without the button

  auto wait = Make<WaitClickTutorialDoBtnCommandDisopse>();
  wait->Excute(CommonCommand(CommandType::WaitClickTutorialDoBtn));
  // With no button to click, the wait completes at once instead of blocking the tutorial for good.
  EXPECT_TRUE(wait->complete());
  EXPECT_EQ(log::LastWarning(),
            "[CommandDispose] [WaitClickTutorialDoBtn]: not find TutorialUIControl/ControlUI/ButtonDo");
}

TEST_F(BrunmoorHighlightTest, WithoutTheEffectBothCommandsWarnAndComplete) {
  engine.DestroyImmediate(&dark->gameObject());
  auto on = Make<EnableBrunmoorHighlightCommandDispose>();
  on->Excute(Highlight("SupportTip", "DoBtnFollow"));
  EXPECT_TRUE(on->complete());
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [EnableBrunmoorHighlight]: not find DarkEffect");
  // Without the effect the handler stops before it hides the button, so the player does not lose
  // it.
  EXPECT_TRUE(doButton->activeSelf());
  Make<DisableBrunmoorHighlightCommandDisopse>()->Excute(CommonCommand(CommandType::DisableBrunmoorHighlight));
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [DisableBrunmoorHighlight]: not find DarkEffect");
}

TEST_F(BrunmoorHighlightTest, AHandlerFreedMidSequenceLeavesNothingRunning) {
  {
    auto d = Make<EnableBrunmoorHighlightCommandDispose>();
    d->Excute(Highlight("SupportTip", "DoBtnFollow"));
  }
  // Well past the 3.85 seconds by which a living handler shows the button. It stays hidden, as
  // Excute left it, because the sequence ended with its handler.
  Seconds(5);
  EXPECT_FALSE(doButton->activeSelf());
}

}  // namespace
}  // namespace hw::test
