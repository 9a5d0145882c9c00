/*
 * Follows the father's staged falls from the warning to the outcome: supported early, supported
 * during the fall, not supported, faked, cancelled or refused. Tests start a drop with
 * addDadEvent, step until the support window or the fall is reached, then call SupportDrop and
 * look at the verdict, the tips and the raised events. Two of them drive FatherStateControl
 * directly to reach states that the event path does not lead to. A front event uses RightTip and a
 * behind event LeftTip.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/actors/father/FatherFixture.h"

namespace hw::test {
namespace {

// Records what the father raises, so that a test can also assert that nothing was raised.
class FatherDropTest : public FatherFixture {
 protected:
  void SetUp() override {
    FatherFixture::SetUp();
    MakeFather();
    // Subscribing has to follow MakeFather, which is where father gets its value.
    completes = father->onCompleteEvent.Subscribe([this](DadEvent e) { completed.push_back(e); });
    attacks = father->onAttackPlayerEvent.Subscribe([this] { ++attacked; });
    starts = father->onStartDropEvent.Subscribe([this](bool fake) { startFakes.push_back(fake); });
  }
  std::vector<DadEvent> completed;
  std::vector<bool> startFakes;
  int attacked = 0;
  // Declared last and therefore destroyed first, so the subscriptions go before the lists and the
  // counter their callbacks write to.
  ScopedConnection completes, attacks, starts;
};

TEST_F(FatherDropTest, HeRunsAfterTheLevelStartsTheController) {
  EXPECT_EQ(StateName(), "Run");
  EXPECT_TRUE(state->isRun());
  EXPECT_TRUE(father->canMve);
  EXPECT_FLOAT_EQ(father->speed(), 3);  // no tuning record: the origin speed
}

TEST_F(FatherDropTest, ASupportBeforeTheFallCancelsItAndIsNotPerfect) {
  father->addDadEvent(DadEvent::FrontDrop);
  EXPECT_EQ(status->dropCount, 1);
  ASSERT_TRUE(StepUntil([&] { return father->canSupportDrop(); }));
  EXPECT_TRUE(TipShown("RightTip"));
  EXPECT_FALSE(TipShown("LeftTip"));
  EXPECT_EQ(StateName(), "FrontRun");

  // Starts as the opposite of the expected value, so the check fails if SupportDrop leaves it
  // unwritten. The other tests choose their starting values for the same reason.
  bool perfect = true;
  SupportDegree degree = SupportDegree::Normal;
  ASSERT_TRUE(father->SupportDrop(perfect, degree));
  EXPECT_FALSE(perfect);
  EXPECT_EQ(degree, SupportDegree::Nice);  // the tip had not run its full time
  EXPECT_EQ(completed, std::vector<DadEvent>{DadEvent::FrontDrop});
  EXPECT_FALSE(TipShown("RightTip"));

  bool fell = false;
  // The state is sampled on all 300 frames, because a fall that began and ended within the 5 s
  // would not show in the final state.
  for (int i = 0; i < 5 * 60; ++i) {
    engine.Step();
    fell = fell || StateName() == "FrontDrop";
  }
  EXPECT_FALSE(fell);
  EXPECT_TRUE(startFakes.empty());
  EXPECT_EQ(attacked, 0);
  EXPECT_EQ(StateName(), "Run");
}

TEST_F(FatherDropTest, ASupportDuringTheFallIsPerfect) {
  father->addDadEvent(DadEvent::BehindDrop);
  ASSERT_TRUE(StepUntil([&] { return state->dropping(); }));
  EXPECT_EQ(StateName(), "BackDrop");
  EXPECT_EQ(startFakes, std::vector<bool>{false});
  EXPECT_EQ(Tip("LeftTip")->state, 1);  // urgent
  bool perfect = false;
  SupportDegree degree = SupportDegree::Normal;
  ASSERT_TRUE(father->SupportDrop(perfect, degree));
  EXPECT_TRUE(perfect);
  EXPECT_EQ(degree, SupportDegree::Perfect);
  // The window is closed now: a second support is refused.
  EXPECT_FALSE(father->SupportDrop(perfect, degree));
  Seconds(1);
  EXPECT_EQ(attacked, 0);
}

TEST_F(FatherDropTest, AnUnsupportedFallHitsTheChildAndEndsTheTips) {
  father->addDadEvent(DadEvent::FrontDrop);
  ASSERT_TRUE(StepUntil([&] { return attacked > 0; }));
  EXPECT_EQ(attacked, 1);
  EXPECT_FALSE(TipShown("RightTip"));
  EXPECT_EQ(Tip("RightTip")->getSupportDegree(), SupportDegree::Normal);
  EXPECT_TRUE(completed.empty());
  // An unsupported fall is not fatal: he gets up within 3 s and runs on.
  ASSERT_TRUE(StepUntil([&] { return state->isRun(); }, 3));
  EXPECT_TRUE(father->alive());
}

TEST_F(FatherDropTest, AFakeDropHidesItsTipAtTheFallAndCannotBeSupportedAfterIt) {
  father->addDadEvent(DadEvent::FrontDropFake);
  ASSERT_TRUE(StepUntil([&] { return state->dropping(); }));
  EXPECT_EQ(startFakes, std::vector<bool>{true});
  EXPECT_FALSE(TipShown("RightTip"));
  EXPECT_FALSE(father->canSupportDrop());
  bool perfect = false;
  SupportDegree degree = SupportDegree::Normal;
  EXPECT_FALSE(father->SupportDrop(perfect, degree));
  ASSERT_TRUE(StepUntil([&] { return state->isRun(); }, 3));
  EXPECT_EQ(attacked, 0);
}

TEST_F(FatherDropTest, ASupportWhileTheWindowIsOpenWithoutATipIsNormalAndCounts) {
  father->addDadEvent(DadEvent::FrontDrop);
  ASSERT_TRUE(StepUntil([&] { return father->canSupportDrop(); }));
  // Ending the tip by hand separates the two parts: the state control still holds the window open,
  // while the tip, which supplies the degree, has nothing left to judge and gives Normal.
  Tip("RightTip")->End();
  bool perfect = false;
  SupportDegree degree = SupportDegree::Nice;
  EXPECT_TRUE(father->SupportDrop(perfect, degree));
  EXPECT_EQ(degree, SupportDegree::Normal);
}

TEST_F(FatherDropTest, AnAcceptedDropCanAlwaysBeSupported) {
  // Stored action Run while the animator is elsewhere: the drop is accepted, so its
  // action must be stored although the base layer is not in Run.
  state->CancelDropping();
  state->PlayAnimationByName("Idle");
  ASSERT_FALSE(state->isRun());
  ASSERT_TRUE(state->StartDrop(1, false));
  // The stored action is what counts here. If it stayed at its old value, the window opened below
  // would belong to no drop and the support would be refused.
  EXPECT_EQ(state->actionEnum(), FatherActionEnum::Drop);
  state->OpenSupportDrop();
  EXPECT_TRUE(state->canSupportDrop());
  EXPECT_TRUE(state->SupportDrop(SupportDegree::Nice));
}

TEST_F(FatherDropTest, CancelDroppingClosesTheDropAndSpitWindows) {
  father->addDadEvent(DadEvent::FrontDrop);
  ASSERT_TRUE(StepUntil([&] { return father->canSupportDrop(); }));
  state->CancelDropping();
  EXPECT_FALSE(father->canSupportDrop());

  // CancelDropping alone does not bring back the Run animation, and a spit is refused outside the
  // running state.
  state->PlayAnimationByName("Run");
  Frames(1);
  father->addDadEvent(DadEvent::Spit);
  Frames(2);
  ASSERT_TRUE(father->canSupportSpit());
  state->CancelDropping();
  EXPECT_FALSE(father->canSupportSpit());
}

TEST_F(FatherDropTest, AFatherEventWhileHeIsNotRunningIsRefusedButCounted) {
  father->addDadEvent(DadEvent::BehindDrop);
  Frames(2);
  ASSERT_EQ(StateName(), "BackRun");
  int warnings = log::WarningCount();
  father->addDadEvent(DadEvent::Spit);
  // The count taken just before makes this independent of warnings logged during setup.
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  EXPECT_EQ(log::LastWarning(), "FatherStateControl.StartSpit: state invalid (Drop)");
  EXPECT_EQ(status->spitCount, 1);
  // A spit tip turns urgent after 2 s, so 2.2 s would expose a timer started by the refused event.
  Seconds(2.2);
  EXPECT_EQ(Tip("RightTip")->tipBeginTime, 0);  // no spit tip, no spit timer
  EXPECT_EQ(Tip("RightTip")->state, 0);
  father->addDadEvent(DadEvent::FrontDrop);
  // The counter rises before the state is checked, so refused events count as well: one accepted
  // drop and one refused drop make 2.
  EXPECT_EQ(status->dropCount, 2);
  EXPECT_EQ(log::LastWarning(), "FatherStateControl.StartDrop: state invalid (Drop)");
}

}  // namespace
}  // namespace hw::test
