#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/child/ChildGameControl.h"
#include "actors/entity/CommonCar.h"
#include "actors/father/FatherGameControl.h"
#include "app/lib/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "run/bomb/BoomManager.h"
#include "tests/play/ChildPilot.h"
#include "tests/play/TutorialsDone.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

// Day one through the app, headless: the pilot kicks until a bomb is held, then the bomb key.
class PlayBombTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::unique_ptr<app::GameApp> game;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("hw-play-bomb-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(dir);
  }
  void Launch(const std::string& script, std::uint64_t seed) {
    app::AppOptions o;
    o.headless = true;
    o.seed = seed;
    o.assetsDir = test::AssetsDir();
    o.dataDir = (dir / "save").string();
    o.logLevel = "warn";
    o.inputScript = (dir / "input.txt").string();
    std::ofstream(o.inputScript) << script;
    // A new player's first lesson holds the road back; this play is about the bombs.
    test::SeedTutorialsDone(dir / "save");
    game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Init());
  }
  Engine& engine() { return game->engine(); }
  double now() { return engine().time().time(); }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds, const std::function<void()>& each = {}) {
    double end = now() + maxSeconds;
    while (now() < end) {
      if (each) each();
      engine().Step();
      if (done()) return true;
    }
    return false;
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
