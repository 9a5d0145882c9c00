#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actors/entity/CommonCar.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "foundation/types/GameTypes.h"
#include "progression/progress/GameProgressMgr.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/RoadKinds.h"

namespace hw {
namespace {

using test::KindComponentOf;
using test::RoadKindLookOf;

struct RoadCase {
  int day;
  const char* scene;
};

class RoadKindsPlayTest : public test::PlayFixture, public ::testing::WithParamInterface<RoadCase> {
 protected:
  void SetUp() override { MakeDir(std::string("hw-road-") + GetParam().scene); }

  // A save where every day is open, the case's day is chosen and every kind is unlocked.
  void Seed() {
    auto store = OpenSave();
    ASSERT_TRUE(store);
    store.reset();
    SeedTutorialsDone();  // the lessons hold the road back
    store = PreferenceStore::Open(SavePath().string());
    store->SetInt(DayLevelMgr::kDayCountKey, 7);
    store->SetInt(DayLevelMgr::kChosenDayKey, GetParam().day);
    nlohmann::json kinds = nlohmann::json::array();
    for (const auto& entry : EnumNames<CarType>::entries)
      if (entry.value != CarType::None && static_cast<int>(entry.value) < 1000)
        kinds.push_back(static_cast<int>(entry.value));
    store->SetString(GameProgressMgr::Store::kCarTypeKey, nlohmann::json{{"data", kinds}}.dump());
  }
};

TEST_P(RoadKindsPlayTest, EveryReleasedKindIsItsOwnAndIsHit) {
  Seed();
  // The keys come from this test; the script only wires the scripted input in.
  Open(Options("# pressed by the test\n", 11));
  ASSERT_FALSE(HasFatalFailure());
  Engine& engine = game->engine();
  Input* input = engine.GetService<Input>();
  ASSERT_NE(input, nullptr);
  auto world = [&] { return engine.FindObjectOfType<GameWorld>(); };
  auto now = [&] { return engine.time().time(); };
  auto step = [&] { engine.Step(); };

  // Warnings as they come, the scene's own load included.
  std::vector<std::string> warnings;
  int lastCount = log::WarningCount();
  auto collect = [&] {
    if (log::WarningCount() == lastCount) return;
    lastCount = log::WarningCount();
    warnings.push_back(log::LastWarning());
  };

  ChildPilot pilot;
  // The day's levels before the case's scene are played through.
  double deadline = now() + 400;
  test::KeyRepeat start("Space", 1, 4);  // the first press at 5 s, when the launch is over
  while (now() < deadline &&
         !(world() && world()->loadedSceneName() == GetParam().scene && world()->state() == GameStateEnum::Playing)) {
    // Space starts the day, and each level of it that waits at its start.
    start.Frame(*input, now(), world() && world()->state() == GameStateEnum::StartMenu);
    pilot.Drive(engine, *input);
    step();
    if (world() && world()->loadedSceneName() == GetParam().scene) collect();
    if (std::getenv("HW_TRACE_ROAD") && world()) {
      static std::string last;
      std::string now_ = world()->loadedSceneName() + " " + std::to_string(static_cast<int>(world()->state()));
      if (now_ != last) std::printf("%.2f %s\n", now(), now_.c_str());
      last = now_;
    }
  }
  ASSERT_EQ(world() ? world()->loadedSceneName() : "", GetParam().scene);

  struct Seen {
    std::string component;
    bool drawnBySkeleton = false;
    bool hit = false;
    // A kick could take it at some moment (a parked scooter that stays parked never can).
    bool kickable = false;
  };
  std::map<CarType, Seen> seen;
  deadline = now() + 150;
  test::KeyRepeat bomb("L", 4, now());
  while (now() < deadline && world() && world()->loadedSceneName() == GetParam().scene &&
         world()->state() == GameStateEnum::Playing) {
    pilot.Drive(engine, *input);
    // A bomb now and then, for what a kick cannot take; the game refuses it without energy.
    bomb.Frame(*input, now());
    step();
    collect();
    for (CommonCar* car : engine.FindObjectsOfType<CommonCar>(true)) {
      Seen& s = seen[car->carType()];
      s.component = car->typeName();
      s.drawnBySkeleton = car->gameObject().GetComponent<SkeletonRenderer>() != nullptr;
      s.hit = s.hit || car->carState == CarState::KickOff;
      s.kickable = s.kickable || car->CanDestory(false);
    }
  }
  pilot.ReleaseAll(*input);
  ASSERT_FALSE(seen.empty()) << "at " << now() << " in " << (world() ? world()->loadedSceneName() : "") << " state "
                             << (world() ? static_cast<int>(world()->state()) : -1);
  std::string missed;
  for (const auto& [kind, s] : seen) {
    SCOPED_TRACE(std::string(EnumName(kind)));
    EXPECT_EQ(s.component, KindComponentOf(kind));
    EXPECT_EQ(s.drawnBySkeleton, RoadKindLookOf(kind).skeleton);
    if (!s.hit && s.kickable) missed += std::string(EnumName(kind)) + " ";
    if (!s.hit && !s.kickable) std::printf("%s: never kickable while watched\n", std::string(EnumName(kind)).c_str());
  }
  EXPECT_TRUE(missed.empty()) << "kickable but never hit: " << missed;
  for (const std::string& w : warnings) {
    EXPECT_EQ(w.find("[SceneLoader]"), std::string::npos) << w;
    EXPECT_EQ(w.find("clip"), std::string::npos) << w;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadKindsPlayTest,
                         ::testing::Values(RoadCase{1, "MainScene"}, RoadCase{2, "NightScene"},
                                           RoadCase{3, "DayTimeScene"}, RoadCase{6, "GhostStreetScene"},
                                           RoadCase{6, "ForestScene"}, RoadCase{5, "CommercialStreetScene"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace hw
