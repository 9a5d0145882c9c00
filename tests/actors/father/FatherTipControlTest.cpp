/*
 * Tests the tip that warns of a fall and grades the support. The grade depends on how much of the
 * tip's run time has passed, so one test checks the bare calculation with plain times and the
 * others let the engine clock run after Show. Appearance and judgement are separate: a tip may be
 * invisible and still give a grade until End is called.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/actors/father/FatherFixture.h"

namespace hw::test {
namespace {

struct DegreeCase {
  double begin;
  float duration;
  double now;
  SupportDegree expected;
};

// At 11.9 a tip begun at 10 has run 1.9 of 2 s, which is Nice; from the full 2 s on it is Perfect.
// A begin of 0 means that no tip is running, and a duration of 0 or less has no share to compute,
// so both give Normal.
TEST(FatherTipJudgementTest, TheDegreeFollowsTheShareOfTheTipsRunTime) {
  const DegreeCase cases[] = {
      {10, 2, 11.9, SupportDegree::Nice},    {10, 2, 12.0, SupportDegree::Perfect},
      {10, 2, 13.5, SupportDegree::Perfect}, {10, 2, 10.0, SupportDegree::Nice},
      {0, 2, 11.9, SupportDegree::Normal},   {10, 0, 11.9, SupportDegree::Normal},
      {10, -1, 11.9, SupportDegree::Normal},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FatherTipControl::DegreeAt(c.begin, c.duration, c.now), c.expected)
        << "begin " << c.begin << " duration " << c.duration << " now " << c.now;
}

class FatherTipControlTest : public FatherFixture {
 protected:
  void SetUp() override {
    FatherFixture::SetUp();
    MakeFather();
    tip = Tip("RightTip");
  }
  SpriteRenderer* Sprite() {
    return dad->transform().Find("RightTip/Node/Sprite")->gameObject().GetComponent<SpriteRenderer>();
  }
  FatherTipControl* tip = nullptr;
};

TEST_F(FatherTipControlTest, NiceJustBeforeTheFallTimeAndPerfectAtIt) {
  EXPECT_EQ(tip->getSupportDegree(), SupportDegree::Normal);  // no tip
  tip->Show(false, 2);
  Seconds(1.9);
  EXPECT_EQ(tip->getSupportDegree(), SupportDegree::Nice);
  Seconds(0.1);
  EXPECT_EQ(tip->getSupportDegree(), SupportDegree::Perfect);
  tip->End();
  EXPECT_EQ(tip->getSupportDegree(), SupportDegree::Normal);
}

TEST_F(FatherTipControlTest, ItStandsInTheMiddleOfTheSupportBandAndGrows) {
  Frames(1);
  EXPECT_FLOAT_EQ(tip->transform().localPosition().x, 4);
  EXPECT_FLOAT_EQ(Tip("LeftTip")->transform().localPosition().x, -4);
  tip->Show(false, 2);
  EXPECT_TRUE(TipShown("RightTip"));
  EXPECT_FLOAT_EQ(Sprite()->transform().localScale().x, 0);
  // The growth lasts 1.3 * 2 = 2.6 s. At 1.3 s it is half done, and 2.7 s after Show it has to
  // stand at exactly 1.
  Seconds(1.3);
  float half = Sprite()->transform().localScale().x;
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 1);
  Seconds(1.4);  // 1.3 x the 2 s run time
  EXPECT_FLOAT_EQ(Sprite()->transform().localScale().x, 1);
  EXPECT_EQ(Sprite()->color, FatherTipControl::kRed);
}

TEST_F(FatherTipControlTest, AnUrgentRealTipFlashesAndAFakeOneHides) {
  tip->Show(false, 2);
  tip->Exigence();
  EXPECT_TRUE(TipShown("RightTip"));
  // Both samples lie well inside a flash phase, so a frame more or less does not change the
  // result.
  Seconds(0.45);  // the first flash is on its way to white
  EXPECT_GT(Sprite()->color.g, 0.5f);
  Seconds(0.15);  // and back to red
  EXPECT_LT(Sprite()->color.g, 0.5f);

  tip->End();
  // Show after End starts the same tip afresh, this time as a fake.
  tip->Show(true, 2);
  tip->Exigence();
  EXPECT_FALSE(TipShown("RightTip"));
}

TEST_F(FatherTipControlTest, AHiddenTipStillJudges) {
  tip->canShow = false;
  tip->Show(false, 2);
  EXPECT_FALSE(TipShown("RightTip"));
  Seconds(2.1);
  EXPECT_EQ(tip->getSupportDegree(), SupportDegree::Perfect);
}

}  // namespace
}  // namespace hw::test
