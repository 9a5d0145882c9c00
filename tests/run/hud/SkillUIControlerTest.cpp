/*
 * Checks how the energy gauge draws a stored amount as a count of full bombs plus a partly filled
 * bar, at rest and while animating. Energy changes go to the BoomManager, which the gauge listens
 * to; the tests then advance the gauge with explicit Step times instead of frames, to sample an
 * animation at exact points. The shown total is count * 100 + energy, and it may lag behind the
 * stored total while an animation runs.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "run/bomb/BoomManager.h"
#include "run/hud/SkillUIControler.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class SkillUIControlerTest : public EngineFixture {
 protected:
  void SetUp() override {
    boom = engine.CreateGameObject("SystemScene")->AddComponent<BoomManager>();
    GameObject* g = engine.CreateGameObject("Bomb");
    // Creates one image under the gauge's object and returns its handle; the images differ only in
    // the object name and the field they go to.
    auto part = [&](const char* name) {
      return engine.CreateGameObject(name, &g->transform())->AddComponent<Image>()->GetHandle<Image>();
    };
    gauge = g->AddComponent<SkillUIControler>();
    gauge->beforSlide = part("Front");
    gauge->backSlide = part("Back");
    gauge->centerEnergyBall = part("Center");
    gauge->rightEnergyBall = part("Right");
    gauge->beforNumberImg = part("Digit");
    gauge->afterberNumberImg = part("Digit2");
    gauge->numberSpriteArr = {"n0", "n1", "n2", "n3"};
    // Colours, like the digit sprites, are indexed by the bomb count, so both arrays need entries
    // for 0 to 3.
    gauge->colorArr = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color{1, 1, 0, 1}};
    gauge->SetBoomManager(boom->GetHandle<BoomManager>());
  }
  float Fill() const { return gauge->beforSlide->fillAmount; }
  BoomManager* boom = nullptr;
  SkillUIControler* gauge = nullptr;
};

TEST_F(SkillUIControlerTest, TheStaticDrawingForEachCount) {
  // Lets the gauge start before its state is set by hand, so that its own startup does not
  // overwrite the case.
  Frames(1);
  struct Case {
    int n;
    float e;
    bool back, center, right;
  };
  // Two bombs and 70 energy fill the front bar to 0.7, show the back bar and the centre ball, and
  // total 270. With no bomb all three markers are hidden.
  for (Case c : {Case{0, 40, false, false, false}, Case{1, 0, true, false, false}, Case{2, 70, true, true, false},
                 Case{3, 0, true, true, true}}) {
    gauge->setEnergyState(c.n, c.e);
    EXPECT_FLOAT_EQ(Fill(), c.e / 100) << c.n;
    EXPECT_EQ(gauge->backSlide->gameObject().activeSelf(), c.back) << c.n;
    EXPECT_EQ(gauge->centerEnergyBall->gameObject().activeSelf(), c.center) << c.n;
    EXPECT_EQ(gauge->rightEnergyBall->gameObject().activeSelf(), c.right) << c.n;
    EXPECT_FLOAT_EQ(gauge->GetCurrentShowTotalEnergy(), static_cast<float>(c.n) * 100 + c.e) << c.n;
    EXPECT_EQ(gauge->beforSlide->color, gauge->colorArr[static_cast<std::size_t>(c.n)]);
  }
}

TEST_F(SkillUIControlerTest, AnAddFrom50To250FillsEachBarInAQuarterSecond) {
  boom->addEnergy(50);
  // The gauge takes up the first 50 here, so the next addition animates from 50 and not from 0.
  Frames(1);
  ASSERT_FLOAT_EQ(gauge->GetCurrentShowTotalEnergy(), 50);
  boom->addEnergy(200);
  gauge->Step(0.25f);
  EXPECT_NEAR(gauge->GetCurrentShowTotalEnergy(), 100, 1e-3) << "the first bar, 0.5 to 1";
  gauge->Step(0.25f);
  EXPECT_NEAR(gauge->GetCurrentShowTotalEnergy(), 200, 1e-3) << "the second, 0 to 1";
  // The last bar only has to reach 0.5, yet it also takes a quarter second: halfway through, its
  // fill is 0.25. The duration belongs to the bar, whatever distance it covers.
  gauge->Step(0.125f);
  EXPECT_NEAR(Fill(), 0.25f, 1e-3);
  gauge->Step(0.125f);
  EXPECT_NEAR(gauge->GetCurrentShowTotalEnergy(), 250, 1e-3);
  EXPECT_FALSE(gauge->addRunning());
}

TEST_F(SkillUIControlerTest, AUseDuringAUseIsDroppedAndCaughtUpAtItsEnd) {
  boom->addEnergy(300);
  Frames(1);
  boom->usedBoom();
  ASSERT_TRUE(gauge->useRunning());
  // The stored energy drops to 100 at once, but the running animation is not restarted and still
  // heads for 200.
  boom->usedBoom();  // a second throw while the clip runs
  gauge->Step(0.25f);
  EXPECT_NEAR(gauge->GetCurrentShowTotalEnergy(), 200, 1e-3) << "the first use drawn";
  // Passes the end of the first clip, where the gauge compares its drawing with the stored state
  // and begins another use, from 200 to 100.
  gauge->Step(0.3f);
  EXPECT_TRUE(gauge->useRunning()) << "the stored state had moved on: a use towards one bomb";
  gauge->Step(1);
  gauge->Step(1);
  EXPECT_NEAR(gauge->GetCurrentShowTotalEnergy(), 100, 1e-3);
}

TEST_F(SkillUIControlerTest, AlmostABombIsDrawnAsNotHeld) {
  // Rounding 99.5 to a whole number would show a bomb that cannot be thrown yet; the fraction is
  // cut off instead, giving 99 and no ball.
  boom->addEnergy(99.5f);
  Frames(1);
  EXPECT_FALSE(gauge->backSlide->gameObject().activeSelf());
  EXPECT_EQ(gauge->energyValue, 99);
  EXPECT_EQ(gauge->ballNum, 0);
}

}  // namespace
}  // namespace hw::test
