/*
 * Checks the easing curves as plain functions from time to progress, and the lookup of a curve by
 * name.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace hw {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The walk relies on the enumerators being consecutive; a curve placed after InOutBounce would
  // not be covered until the bound moves.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(Easing::Evaluate(e, 0), 0) << i;
    EXPECT_EQ(Easing::Evaluate(e, 1), 1) << i;
    // Time outside 0..1 is clamped to the end values.
    EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0) << i;
    EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1) << i;
    // Each curve runs continuously into its end points (circ steeply).
    EXPECT_NEAR(Easing::Evaluate(e, 0.0001f), 0, 0.02f) << i;
    EXPECT_NEAR(Easing::Evaluate(e, 0.9999f), 1, 0.02f) << i;
  }
}

TEST(Easing, KnownMidpoints) {
  // InCubic at 0.5 is 0.5 cubed, 0.125, and OutCubic mirrors it to 0.875. InExpo gives 2^(10 * 0.5
  // - 10) = 2^-5 = 0.03125. OutBounce first touches 1 at t = 1 / 2.75.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InOutSine, 0.5f, 0.5f},  {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutBounce, 1 / 2.75f, 1.0f},
  };
  for (auto& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0);      // back dips before it starts
  EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.2f), 1);  // elastic overshoots
}

TEST(Easing, ParsesNames) {
  Ease e = Ease::Linear;
  EXPECT_TRUE(Easing::Parse("InOutBack", e));
  EXPECT_EQ(e, Ease::InOutBack);
  EXPECT_FALSE(Easing::Parse("Sideways", e));
}

}  // namespace
}  // namespace hw
