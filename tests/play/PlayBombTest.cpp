#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actors/child/ChildGameControl.h"
#include "actors/entity/CommonCar.h"
#include "actors/father/FatherGameControl.h"
#include "run/bomb/BoomManager.h"
#include "tests/play/ChildPilot.h"
#include "tests/support/PlayFixture.h"

namespace hw {
namespace {

// Day one through the app, headless: the pilot kicks until a bomb is held, then the bomb key.
class PlayBombTest : public test::PlayFixture {
 protected:
  void SetUp() override { MakeDir("hw-play-bomb"); }
  void Launch(const std::string& script, std::uint64_t seed) {
    app::AppOptions o = Options(script, seed);
    // A new player's first lesson holds the road back; this play is about the bombs.
    SeedTutorialsDone();
    Open(o);
  }
};

TEST_F(PlayBombTest, KicksFillTheGaugeAndTheBombKeyBlastsWhatIsNearTheFather) {
  Launch("5 press Space\n5.1 release Space\n", 1);
  Input* input = engine().GetService<Input>();
  ASSERT_NE(input, nullptr);
  ChildPilot pilot;
  auto drive = [&] { pilot.Drive(engine(), *input); };
  auto boom = [&] { return engine().FindObjectOfType<BoomManager>(); };
  ASSERT_TRUE(RunUntil([&] { return boom() && boom()->boomNum() >= 1; }, 240, drive)) << "kicks never made a bomb";
  // Wait, still playing, for something on the road within the blast around the father.
  auto inRange = [&]() -> CommonCar* {
    auto* dad = engine().FindObjectOfType<FatherGameControl>();
    if (!dad || !dad->alive()) return nullptr;
    for (CommonCar* car : engine().FindObjectsOfType<CommonCar>())
      if (!car->hasDeath() && car->CanDestory(true) &&
          std::fabs(car->transform().position().x - dad->transform().position().x) < 20)
        return car;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return inRange() != nullptr; }, 60, drive));
  pilot.ReleaseAll(*input);
  Handle<CommonCar> target = inRange()->GetHandle<CommonCar>();
  int held = boom()->boomNum();
  // A press while a kick's clip holds the child is not taken: press again until he throws.
  bool pressed = false;
  auto tap = [&] {
    input->QueueKey("L", !pressed);
    pressed = !pressed;
  };
  ASSERT_TRUE(RunUntil([&] { return boom()->boomNum() < held; }, 2, tap)) << "the bomb was not spent";
  EXPECT_TRUE(!target || target->hasDeath()) << "the entity in range was not blasted";
}

}  // namespace
}  // namespace hw
